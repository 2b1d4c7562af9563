#!/usr/bin/env bash
# Walks the real glyphdeck program into Mazeburst with real key presses.
# First a fixture save (a level-0 run strong enough to win level 1 at once):
# launcher -> the second game -> title -> Continue -> the manager -> Load ->
# the level-1 banner -> preparation -> Play -> the intro -> play: Up and
# Fire, then Down and Fire, until every lair falls -> the rewards -> the
# level-2 banner -> preparation (its autosave) -> Quit -> Yes -> title.
# Then a new run: New Game (a typed name, then Normal) -> banner ->
# preparation -> Play -> the level intro -> a few seconds of moving and
# firing -> Escape -> the system menu with the challenge panel -> Quit ->
# surrender: Yes -> the death wipe and the revive -> preparation -> Quit ->
# Yes -> title -> Quit -> launcher -> Cancel.
# Checks the exit status, the absence of any fatal error, the fixture file
# now at level 2 and the new run's own save file, and keeps screenshots.
#
#   mazeburst_walk.sh <glyphdeck executable> <artefact folder> <kx_fixture_save>
#
# Run it under scripts/headless.sh. Needs xdotool, xwininfo and ImageMagick.
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 <glyphdeck> <artefact folder> <kx_fixture_save>" >&2
  exit 2
fi
BIN=$(realpath "$1")
ART=$(realpath -m "$2")
FIXTURE=$(realpath "$3")
BIN_DIR=$(dirname "$BIN")
LIB=$(dirname "$(realpath "$0")")/walk_lib.sh
# shellcheck source=walk_lib.sh
. "$LIB"

# cond_green ROW C0 C1: most of those cells are a bright green bar (the
# life gauge of the status bar). The level's end is judged from the gauge's
# first cells: a lair's blast may shorten the gauge, never empty it.
cond_green() {
  [ "$(awk -v r="$2" -v c0="$3" -v c1="$4" '
    $2 == r && $1 >= c0 && $1 <= c1 { n++; if ($4 >= 180 && $3 <= 150 && $5 <= 150) g++ }
    END { print n ? int(100 * g / n) : 0 }' "$1.cells")" -ge 80 ]
}
cond_not_green() { ! cond_green "$@"; }
# cond_either A ARGS -- B ARGS: one of two conditions holds.
cond_either() {
  local png=$1
  shift
  local first=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do first+=("$1"); shift; done
  shift
  "${first[0]}" "$png" "${first[@]:1}" || "$1" "$png" "${@:2}"
}

DOCS="$HOME/My Games/Glyphdeck"
mkdir -p "$DOCS"
"$FIXTURE" write "$DOCS" >/dev/null || { echo "FAILED: the fixture save could not be written"; exit 1; }

# cond_get_ready: the intro's triple flash shows its big GET READY (many
# bright yellow cells over the maze's middle rows).
cond_get_ready() {
  awk '$2 >= 15 && $2 <= 27 && $1 >= 12 && $1 <= 67 && $3 >= 200 && $4 >= 200 && $5 <= 120 { n++ }
       END { exit !(n >= 20) }' "$1.cells"
}
# cond_top_line: the play screen's top line (the level's number, yellow on
# blue) is drawn.
cond_top_line() {
  awk '$2 == 0 && $1 <= 6 && $5 >= 130 && $3 >= 30 { n++ } END { exit !(n >= 4) }' "$1.cells"
}
# cond_no_white: no dissolve or panel opening under way (hardly a cell is
# bright white).
cond_no_white() {
  awk '$3 >= 200 && $4 >= 200 && $5 >= 200 { n++ } END { exit !(n <= 3) }' "$1.cells"
}
# cond_level_message: the level's message window covers the status bar,
# the dissolve into the level done.
cond_level_message() {
  cond_top_line "$1" && cond_no_white "$1" &&
    awk '$2 == 43 && $1 >= 12 && $1 <= 30 && $4 >= 180 && $3 <= 150 { g++ } END { exit !(g == 0) }' "$1.cells"
}
# cond_maze_moved REF: the maze moved since REF, the level's first
# picture: until play begins the intro leaves that picture as it was,
# outside the flashes' middle rectangle; in play the beasts and the other
# cyborgs move by themselves. So some cells outside the rectangle changed
# clearly (not only by a shade), and few inside it: GET READY, the black
# between its flashes and the opening flash each change most of them.
cond_maze_moved() {
  awk 'NR == FNR { r[$1 " " $2] = $3; g[$1 " " $2] = $4; b[$1 " " $2] = $5; next }
       $2 >= 1 && $2 <= 41 {
         k = $1 " " $2
         d = $3 - r[k]; if (d < 0) d = -d; m = d
         d = $4 - g[k]; if (d < 0) d = -d; if (d > m) m = d
         d = $5 - b[k]; if (d < 0) d = -d; if (d > m) m = d
         if (m < 12) next
         if ($2 >= 12 && $2 <= 29 && $1 >= 12 && $1 <= 67) inside++; else outside++
       }
       END { exit !(outside >= 2 && inside < 40) }' "$2.cells" "$1.cells"
}
cond_playing() {
  cond_green "$1" 43 12 30 && cond_no_white "$1" && ! cond_get_ready "$1" && cond_maze_moved "$1" "$2"
}

# The level's message waits for a key: no key is sent until it shows, and
# that screenshot keeps the level's first picture of the maze. Any key then
# types the message and answers its prompt (Q acts nowhere in play): the
# status bar comes back. The panel's close and the triple flash leave the
# maze's picture as it was, however briefly each flash shows: play has
# begun once the maze moved, with the status bar shown and the middle rows
# free of the flashes.
through_intro() {
  local i ref="$ART/.intro.ppm"
  wait_for "the level's message" 120 cond_level_message
  cp "$PROBE" "$ref" && cp "$PROBE.cells" "$ref.cells"
  for i in $(seq 1 30); do
    tap q
    poll_for 5 cond_green 43 12 30 && break
  done
  cond_green "$PROBE" 43 12 30 || fail "the level's message did not give way to the status bar"
  wait_for "play after the level intro (the maze never moved)" 120 cond_playing "$ref"
  rm -f "$ref" "$ref.cells"
}

walk_begin

# --- through the shell to the launcher ------------------------------------
walk_to_launcher
seek Down "the second game's Play column highlighted" cond_highlight 31 31 41
keep_lit launcher 31 31 41

# --- Mazeburst's title ---------------------------------------------------------
step "Play starts Mazeburst at its title"
RETRY_WAIT=20 press Return "New Game highlighted" cond_highlight 43 18 27
keep_lit kx-title 43 18 27

# --- the fixture run: one level won -----------------------------------------------
step "Continue opens the saved-games manager"
seek Right "Continue highlighted" cond_highlight 43 36 46
RETRY_WAIT=20 press Return "the saved-games manager" cond_not_highlight 43 36 46
keep kx-manager

step "Load: the level-1 banner, then the preparation screen"
# The card's Return opens the file's menu on Load; Load's Return loads.
press Return "the file's menu, Load highlighted" cond_highlight 35 20 25
RETRY_WAIT=40 press Return "Play highlighted on the preparation screen" cond_highlight 47 23 33
keep_lit kx-prep-loaded 47 23 33

step "Play: the fade and the level intro"
press Return "the fade to white" cond_not_highlight 47 23 33
through_intro
keep kx-fixture-play

step "Up and Fire, then Down and Fire, until every lair falls"
# Slow frames slow the play down: the rounds go on until the level ends,
# while the walk has time left.
for i in $(seq 1 100); do
  [ "$(remaining)" -gt 300 ] || break
  timeout 20 xdotool keydown Up keydown space sleep 3 keyup Up keydown Down sleep 3 keyup Down keyup space 2>/dev/null
  poll_for 2 cond_not_green 43 12 14 && break
done
wait_for "the end of the level" 30 cond_not_green 43 12 14
sleep 6
probe
keep kx-rewards

step "any key: the level-2 banner, then the preparation screen"
for i in $(seq 1 60); do
  tap q
  poll_for 1 cond_highlight 47 23 33 && break
done
wait_for "Play highlighted on the preparation screen" 10 cond_highlight 47 23 33
keep_lit kx-prep-level2 47 23 33

step "Quit, Yes: the title"
seek Right "Quit highlighted" cond_highlight 47 47 56
RETRY_WAIT=20 press Return "the quit question, No first" cond_highlight 24 47 54
seek Left "Yes highlighted" cond_highlight 24 25 33
press Return "the title" cond_highlight 43 18 27

# --- a new run: a surrender and its revive -------------------------------------------

step "New Game: the name entry"
press Return "the name entry" cond_not_highlight 43 18 27
type_text "Vesper"
# The six letters, then the blinking block after them, on the blue field.
wait_for "the typed name" 60 cond_text 37 39 45 46 171
keep kx-name
press Return "the skill choice" cond_changed_from "$LAST" 10
keep kx-skill

step "Normal accepted: the banner and the preparation screen"
RETRY_WAIT=40 press Return "Play highlighted on the preparation screen" cond_highlight 47 23 33
keep_lit kx-prep 47 23 33

# --- one level ----------------------------------------------------------------------
step "Play: the fade, the level intro and its message"
press Return "the fade to white" cond_not_highlight 47 23 33
through_intro
keep kx-play-start

step "a few seconds of moving and firing"
timeout 20 xdotool keydown Up keydown space sleep 2 keyup Up keydown Left sleep 2 keyup Left keyup space 2>/dev/null
wait_for "the level still running" 10 cond_green 43 12 30
keep kx-play

step "Escape opens the system menu with the challenge panel"
RETRY_WAIT=30 press Escape "the system menu, Resume highlighted" cond_highlight 19 29 50
keep_lit kx-menu 19 29 50
seek Up "Quit highlighted" cond_highlight 31 29 50

step "Quit asks to surrender; Yes costs a revive"
RETRY_WAIT=20 press Return "the surrender question, No first" cond_highlight 24 47 54
keep kx-surrender
seek Left "Yes highlighted" cond_highlight 24 25 33
RETRY_WAIT=40 press Return "the preparation screen after the revive" cond_highlight 47 23 33
keep_lit kx-prep-revived 47 23 33

# --- and out -------------------------------------------------------------------------
step "Quit, Yes: the title"
seek Right "Quit highlighted" cond_highlight 47 47 56
press Return "the quit question, No first" cond_highlight 24 47 54
seek Left "Yes highlighted" cond_highlight 24 25 33
press Return "the title" cond_highlight 43 18 27

step "the title's Quit leaves for the launcher"
seek Right "Quit highlighted" cond_highlight 43 55 60
RETRY_WAIT=20 press Return "the launcher" cond_either cond_highlight 31 31 41 -- cond_highlight 21 31 41
keep launcher-after-mazeburst

step "Cancel in the launcher exits"
leave_by Escape

step "files left behind"
if grep -q "Fatal Error" "$ART/stderr.txt" 2>/dev/null; then
  fail "standard error holds a fatal error: $(grep -A2 'Fatal Error' "$ART/stderr.txt" | tr '\n' ' ')"
fi
LEVEL=$("$FIXTURE" level "$DOCS/kx_0000.sav" 2>/dev/null | tail -n 1)
[ "$LEVEL" = 2 ] || fail "the fixture file holds level '$LEVEL', expected 2"
log "the fixture run is saved at level 2"
[ -s "$DOCS/kx_0001.sav" ] || fail "no kx_0001.sav for the new run in $DOCS"
log "the new run is $DOCS/kx_0001.sav"
walk_end

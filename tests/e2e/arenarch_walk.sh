#!/usr/bin/env bash
# Walks the real glyphdeck program into Arenarch with real key presses:
# launcher -> Play -> title -> a new career (name, roll, colours) -> game
# menu -> quit to the title -> load the career back through the saved-games
# manager -> quit -> leave -> launcher -> Cancel. Checks the exit status,
# the save file and the absence of any fatal error, and keeps screenshots.
#
#   arenarch_walk.sh <glyphdeck executable> <artefact folder>
#
# Run it under scripts/headless.sh. Needs xdotool, xwininfo and ImageMagick.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <glyphdeck> <artefact folder>" >&2
  exit 2
fi
BIN=$(realpath "$1")
ART=$(realpath -m "$2")
BIN_DIR=$(dirname "$BIN")
LIB=$(dirname "$(realpath "$0")")/walk_lib.sh
# shellcheck source=walk_lib.sh
. "$LIB"

walk_begin

# --- through the shell to the launcher ------------------------------------
step "video configuration shown"
wait_for "the Apply item highlighted" 90 cond_highlight 23 40 49
OLD_WID=$WID
OLD_SIZE=$WIN_SIZE
RETRY_WAIT=30 press Return "a new window" cond_new_window "$OLD_WID" "$OLD_SIZE"
ROWS=50
wait_for "the notice drawn" 60 cond_drawn 5
press Tab "the title drawn over the notice" cond_changed_from "$LAST" 20
RETRY_ANYWAY=1 press Tab "the first game's Play column highlighted" cond_highlight 21 31 41
keep_lit launcher 21 31 41

# --- Arenarch's title ---------------------------------------------------------
step "Play starts Arenarch at its title"
press Return "New Career highlighted" cond_highlight 43 19 28
keep arenarch-title

step "New Career asks for a name"
press Return "the name step" cond_not_highlight 43 19 28
keep arenarch-name
type_text "Rex"
wait_for "the typed name" 15 cond_region_changed "$LAST" 24 24 36 40
press Return "the roll step" cond_changed_from "$LAST" 3
keep arenarch-roll-start

step "Roll, then Continue"
press Return "the rolled stats" cond_region_changed "$LAST" 14 22 51 66
keep arenarch-roll
seek Left "Continue highlighted" cond_region_changed "$LAST" 34 34 60 67 20
press Return "the colour step" cond_changed_from "$LAST" 3
keep arenarch-colours

step "colours, then Done"
seek Right "another foreground" cond_region_changed "$LAST" 21 21 26 57
seek Down "the background row" cond_region_changed "$LAST" 22 24 12 23
seek Down "Done highlighted" cond_highlight 27 30 39
press Return "the story page over the game menu" cond_changed_from "$LAST" 3
keep arenarch-story

step "any key leaves the story for the game menu"
press Tab "Combat highlighted" cond_highlight 26 8 17
keep arenarch-menu

step "Quit asks, Yes goes to the title"
seek Left "Quit highlighted" cond_highlight 44 62 71
press Return "the quit question" cond_changed_from "$LAST" 3
keep arenarch-quit
seek Left "Yes highlighted" cond_highlight 25 26 34
press Return "the title" cond_highlight 43 19 28

# --- load the career back -------------------------------------------------------
step "Load lists the career"
seek Right "Load Career highlighted" cond_highlight 43 36 46
press Return "the saved-games manager" cond_changed_from "$LAST" 20
keep arenarch-manager
press Return "the game menu of the loaded career" cond_highlight 26 8 17
keep arenarch-menu-loaded

step "Quit, Yes, Leave: back in the launcher"
seek Left "Quit highlighted" cond_highlight 44 62 71
press Return "the quit question" cond_changed_from "$LAST" 3
seek Left "Yes highlighted" cond_highlight 25 26 34
press Return "the title" cond_highlight 43 19 28
seek Left "Leave highlighted" cond_highlight 43 54 59
press Return "the launcher" cond_highlight 21 31 41
keep launcher-after-arenarch

step "Cancel in the launcher exits"
leave_by Escape

step "files left behind"
if grep -q "Fatal Error" "$ART/stderr.txt" 2>/dev/null; then
  fail "standard error holds a fatal error: $(grep -A2 'Fatal Error' "$ART/stderr.txt" | tr '\n' ' ')"
fi
DOCS=$(find "$HOME" -type d -path '*/My Games/Glyphdeck' 2>/dev/null | head -n 1)
[ -n "$DOCS" ] || fail "no documents folder My Games/Glyphdeck under $HOME"
[ -s "$DOCS/vorn_0000.sav" ] || fail "no vorn_0000.sav in $DOCS"
log "the career is $DOCS/vorn_0000.sav"
walk_end

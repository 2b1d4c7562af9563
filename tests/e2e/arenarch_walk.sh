#!/usr/bin/env bash
# Walks the real glyphdeck program into Arenarch with real key presses:
# launcher -> Play -> title -> a new career (name, roll, colours) -> game
# menu -> Store (buy an affordable weapon from the cheap shelf) -> Equip (the
# bought weapon) -> Training (no stars yet) -> Inventory (its Weapons tab)
# -> quit to the title -> (vorn_e2e_save equips an Iron Dagger in the save
# and gives the fighter the highest strength, so the fight is short)
# -> load the career back through the saved-games manager -> Combat -> the
# eighth offer -> the opening -> the arena, Enter whenever it waits -> the
# results -> the game menu of the next day -> quit -> leave -> launcher ->
# Cancel. Checks the exit status, the save files (the day end's holds the
# next day) and the absence of any fatal error, and keeps screenshots.
#
#   arenarch_walk.sh <glyphdeck executable> <artefact folder>
#
# Run it under scripts/headless.sh. Needs xdotool, xwininfo and ImageMagick;
# vorn_e2e_save beside the executable.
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
LIMIT=1200  # the career, the shops, a fight and the way back

TOOL="$BIN_DIR/vorn_e2e_save"
[ -x "$TOOL" ] || { echo "FAILED: no $TOOL (build the vorn_e2e_save target)"; exit 1; }

# cond_red ROW0 ROW1 C0 C1 PERCENT: at least that share of the rectangle is
# the highlight's dark red.
cond_red() { [ "$(red_percent "$1" "$2" "$3" "$4" "$5")" -ge "$6" ]; }
# cond_black PERCENT: at most that share of cells is lit.
cond_black() { ! cond_drawn "$1" $(($2 + 1)); }
# cond_arena: the arena's sand covers the floor where the fighters stand,
# below the rows the defence window can cover.
cond_arena() {
  awk '$2 >= 32 && $2 <= 41 && $1 >= 5 && $1 <= 45 { n++; if ($3 > 120 && $4 > 90 && $5 < 110 && $3 > $5 + 40) s++ }
       END { exit !(n && 100 * s >= 90 * n) }' "$1.cells"
}
# cond_fall: the player's fall fills the screen with one colour, red for some
# falls, then crumbles it to black: nearly every lit cell red is no menu and
# no arena.
cond_fall() {
  local red lit
  red=$(red_cells "$1" | wc -l)
  lit=$(awk '$3 + $4 + $5 > 30' "$1.cells" | wc -l)
  [ "$lit" -ge 40 ] && [ $((100 * red)) -ge $((90 * lit)) ]
}
# cond_game_menu: the game menu, Combat highlighted and Store not (no arena's
# sand, no fall's red).
cond_game_menu() { cond_highlight "$1" 26 8 17 && cond_not_highlight "$1" 26 26 35 && ! cond_arena "$1"; }
cond_page_or_menu() { cond_game_menu "$1" || cond_results "$1"; }
# cond_results: a standings page: the left columns dark, the footer on row
# 45 lit.
cond_results() {
  awk '$1 <= 9 && $3 + $4 + $5 > 30 { left++ }
       $2 == 45 && $1 >= 25 && $1 <= 54 && $3 + $4 + $5 > 60 { footer++ }
       END { exit !(left + 0 <= 10 && footer + 0 >= 10) }' "$1.cells"
}

walk_begin

# --- through the shell to the launcher ------------------------------------
walk_to_launcher
keep_lit launcher 21 31 41

# --- Arenarch's title ---------------------------------------------------------
step "Play starts Arenarch at its title"
press Return "New Career highlighted" cond_highlight 43 19 28
keep arenarch-title

step "New Career asks for a name"
press Return "the name step" cond_not_highlight 43 19 28
keep arenarch-name
type_text "Rex"
# The three letters, then the blinking block after them.
wait_for "the typed name" 60 cond_text 24 36 39 40
press Return "the roll step" cond_changed 3
keep arenarch-roll-start

step "Roll, then Continue"
press Return "the rolled stats" cond_region_changed "$LAST" 14 22 51 66
keep arenarch-roll
seek Left "Continue highlighted" cond_highlight 34 60 67
press Return "the colour step" cond_changed 3
keep arenarch-colours

step "colours, then Done"
seek Right "another foreground" cond_region_changed "$LAST" 21 21 26 57
seek Down "the background row" cond_region_changed "$LAST" 22 24 12 23
seek Down "Done highlighted" cond_highlight 27 30 39
press Return "the story page over the game menu" cond_changed 3
keep arenarch-story

step "any key leaves the story for the game menu"
press Tab "Combat highlighted" cond_highlight 26 8 17
keep arenarch-menu

# --- the shops ------------------------------------------------------------------
step "Store: the cheap shelf"
seek Right "Store highlighted" cond_highlight 26 26 35
press Return "the store's main menu" cond_highlight 23 15 23
keep_lit arenarch-store 23 15 23
press Return "the buying menu" cond_highlight 18 17 61
press Return "the cheap shelf" cond_not_highlight 18 17 61

step "Store: step through the shelf to a weapon the player can afford"
AFFORDABLE=0
for i in $(seq 1 12); do
  press Return "the buy confirmation" cond_highlight 45 47 56
  tap Left
  # Only an affordable weapon lets the focus reach Buy; else it stays on
  # Cancel, which blinks on: two turns of it and Left was read.
  frames_pass 2 45 47 56 cond_highlight 45 23 32
  if cond_highlight "$PROBE" 45 23 32; then AFFORDABLE=1; break; fi
  press Escape "the shelf again" cond_not_highlight 45 47 56
  cp "$PROBE" "$ART/.shelf.ppm"
  tap Right
  wait_for "the next weapon" 60 cond_changed_from "$ART/.shelf.ppm" 1
done
[ "$AFFORDABLE" = 1 ] || fail "no weapon on the cheap shelf could be bought"
keep_lit arenarch-store-buy 45 23 32
# A second Return would close the message box at once: wait long for the first.
RETRY_WAIT=30 press Return "the purchase message" cond_region_changed "$LAST" 21 25 13 66
keep arenarch-store-bought
press Tab "the shelf after the purchase" cond_changed_from "$LAST" 3
press Escape "the buying menu" cond_highlight 18 17 61
press Escape "the store's main menu" cond_highlight 23 15 23
press Escape "the game menu" cond_highlight 26 8 17

step "Equip: the bought weapon"
seek Right "Equip highlighted" cond_highlight 26 62 71
press Return "the equip screen" cond_not_highlight 26 62 71
press Return "the weapon list" cond_changed 10
press Return "the weapon's details, Equip! reachable" cond_highlight 45 23 32
keep_lit arenarch-equip-details 45 23 32
press Return "the equip screen with the weapon" cond_not_highlight 45 23 32
keep arenarch-equip
press Escape "the game menu" cond_highlight 26 8 17

step "Training: no stars yet"
seek Down "Workshop highlighted" cond_highlight 44 8 17
seek Right "Training highlighted" cond_highlight 44 26 35
press Return "the star panel, Leave highlighted" cond_highlight 45 35 44
keep_lit arenarch-training 45 35 44
press Escape "the game menu" cond_highlight 26 8 17

step "Inventory: the Weapons tab"
seek Right "Store highlighted" cond_highlight 26 26 35
seek Right "Inventory highlighted" cond_highlight 26 44 53
press Return "the summary" cond_highlight 8 17 27
keep_lit arenarch-inventory-summary 8 17 27
press Return "the Weapons tab" cond_changed_from "$LAST" 10
keep arenarch-inventory
press Escape "the summary" cond_changed_from "$LAST" 10
press Escape "the game menu" cond_highlight 26 8 17

step "Quit asks, Yes goes to the title"
seek Left "Quit highlighted" cond_highlight 44 62 71
press Return "the quit question, No chosen" cond_highlight 25 46 53
keep arenarch-quit
seek Left "Yes highlighted" cond_highlight 25 26 34
press Return "the title" cond_highlight 43 19 28

step "the saved career gets an equipped Iron Dagger and full strength"
DOCS=$(find "$HOME" -type d -path '*/My Games/Glyphdeck' 2>/dev/null | head -n 1)
[ -s "$DOCS/vorn_0000.sav" ] || fail "no vorn_0000.sav after the new career"
"$TOOL" "$DOCS/vorn_0000.sav" >"$ART/e2e_save.txt" 2>&1 || fail "vorn_e2e_save: $(cat "$ART/e2e_save.txt")"
log "$(cat "$ART/e2e_save.txt")"
# The loader prints its checksums first: the day is the last line.
DAY=$("$TOOL" day "$DOCS/vorn_0000.sav" 2>&1) || fail "vorn_e2e_save day: $DAY"
DAY=$(echo "$DAY" | tail -n 1)
log "the career stands at day $DAY"

# --- load the career back -------------------------------------------------------
step "Load lists the career"
seek Right "Load Career highlighted" cond_highlight 43 36 46
press Return "the saved-games manager" cond_changed 20
keep arenarch-manager
# The card's Return opens the file's menu on Load; Load's Return loads.
press Return "the file's menu, Load highlighted" cond_highlight 35 20 25
press Return "the game menu of the loaded career" cond_highlight 26 8 17
keep arenarch-menu-loaded

# --- one fight ---------------------------------------------------------------
step "Combat opens the board"
press Return "the combat board, the first offer highlighted" cond_highlight 12 18 61
keep_lit arenarch-combat-board 12 18 61
seek Down "the eighth offer highlighted" cond_highlight 26 18 61
keep_lit arenarch-combat-challenge 26 18 61

step "the challenge accepted: the opening"
press Return "the question with Yes first" cond_highlight 25 26 34
keep arenarch-ready
# A second Enter would end the opening: wait long for the first one's effect.
RETRY_WAIT=30 press Return "the opening" cond_changed_from "$LAST" 30
# The opening's banner gives way to the arena by itself or on Enter.
if ! poll_for 10 cond_arena; then
  keep arenarch-opening-banner
  RETRY_WAIT=30 press Return "the arena" cond_arena
fi

step "the arena: Enter whenever it waits, to the results"
keep arenarch-arena
kept=""
for i in $(seq 1 240); do
  [ "$(remaining)" -gt 60 ] || fail "no results before the walk's time ran out"
  check_program
  probe || { sleep 0.5; continue; }
  cond_results "$PROBE" && break
  # A Return the program read late may have passed the results already.
  cond_game_menu "$PROBE" && break
  # The second of black before the results, or the fall's effect: no key.
  if cond_black "$PROBE" 3 || cond_fall "$PROBE"; then sleep 0.5; continue; fi
  if [[ $kept != *defence* ]] && cond_red "$PROBE" 12 31 11 38 3; then
    keep arenarch-arena-defence
    kept="$kept defence"
  elif [[ $kept != *target* ]] && cond_red "$PROBE" 2 33 51 79 2; then
    keep arenarch-arena-target
    kept="$kept target"
    tap Return
    sleep 1
    probe && keep arenarch-arena-reel
    sleep 1
    continue
  fi
  tap Return
  sleep 1.2
done
if cond_results "$PROBE"; then
  log "the results after $i rounds of presses in the arena (kept:$kept)"
  keep arenarch-results
  # A second page (the rounds of some matches) may follow: pass pages until
  # the menu shows. Any key passes a page; Q acts nowhere, so one read late,
  # or after a page already passed by the arena's last Return, does nothing
  # on the menu, where Return would open the combat board.
  for i in $(seq 1 3); do
    RETRY_ANYWAY=1 press q "the next page or the game menu" cond_changed_from "$LAST" 10
    wait_for "the next page or the game menu" 60 cond_page_or_menu
    cond_game_menu "$PROBE" && break
    keep arenarch-results-$i
  done
else
  cond_game_menu "$PROBE" || fail "no results after $i presses in the arena"
  note "the results were passed by a Return read late, before a screenshot showed them"
fi
wait_for "the game menu of the next day" 30 cond_game_menu
keep arenarch-menu-next-day
# The day end saves before the menu shows: the save holds the next day.
NEXT_DAY=$("$TOOL" day "$DOCS/vorn_0000.sav" 2>&1) || fail "vorn_e2e_save day: $NEXT_DAY"
NEXT_DAY=$(echo "$NEXT_DAY" | tail -n 1)
[ "$NEXT_DAY" = $((DAY + 1)) ] || fail "vorn_0000.sav holds day $NEXT_DAY after the day end, expected $((DAY + 1))"
log "the day end saved day $NEXT_DAY"

step "Quit, Yes, Leave: back in the launcher"
seek Left "Quit highlighted" cond_highlight 44 62 71
press Return "the quit question, No chosen" cond_highlight 25 46 53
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

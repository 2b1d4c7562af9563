#!/usr/bin/env bash
# Walks the real glyphdeck program through its shell screens with real key
# presses: video configuration, title, launcher, manuals, credits, the
# settings windows and the editor where they are built, then leaves by the
# launcher's Cancel. Checks the exit status, glyx.cfg and the absence of any
# fatal error, and keeps a screenshot of every step.
#
#   shell_walk.sh <glyphdeck executable> <artefact folder>
#
# Run it under scripts/headless.sh (its own X display, null sound device and
# throwaway HOME). Needs xdotool, xwininfo and ImageMagick.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <glyphdeck> <artefact folder>" >&2
  exit 2
fi
BIN=$(realpath "$1")
ART=$2
BIN_DIR=$(dirname "$BIN")
LIB=$(dirname "$(realpath "$0")")/walk_lib.sh
# shellcheck source=walk_lib.sh
. "$LIB"

# The page editor: an empty slot, a new page, a few typed cells, saved into
# the documents folder, then the quit prompt back to the launcher.
EDITOR_PAGE=""
editor_walk() {
  step "any key leaves the editor's title"
  press Tab "the empty slot" cond_changed_from "$LAST" 8
  keep editor-empty
  local empty=$LAST

  step "F2 creates a page"
  press F2 "the page size box" cond_region_changed "$LAST" 22 28 21 58 3
  keep editor-size
  press Return "the height entry" cond_region_changed "$LAST" 26 26 27 28
  # The grey pattern of the empty slot gives way to the page.
  press Return "a blank page" cond_changed_from "$empty" 8
  keep editor-page

  step "typing draws cells"
  press t "typing mode" cond_region_changed "$LAST" 48 49 0 59
  keep editor-typing
  type_text "Glyphdeck"
  # The nine letters, then the blinking cursor (an inverted cell) after them.
  wait_for "the typed text" 60 cond_text 0 0 9 10
  keep editor-typed
  local typed=$LAST
  press Escape "draw mode" cond_region_changed "$LAST" 48 49 0 59

  step "F3 saves the page"
  press F3 "the save box" cond_region_changed "$LAST" 22 28 10 69 3
  keep editor-save
  type_text "e2e_walk"
  wait_for "the typed name" 60 cond_text 26 15 23 24
  press Return "the saved message" cond_region_changed "$LAST" 23 27 18 62 10
  keep editor-saved
  press Return "the page again" cond_like "$typed"
  EDITOR_PAGE=e2e_walk.gxp

  step "the quit prompt leads back to the launcher"
  press Escape "the quit prompt" cond_region_changed "$LAST" 22 27 20 59 3
  keep editor-quit
  press y "the launcher" cond_highlight 21 31 41
  keep launcher-after-editor
}

walk_begin

# --- video configuration: 80 x 25 in the first 640 x 400 window -----------
step "video configuration shown"
wait_for "the Apply item highlighted" 90 cond_highlight 23 40 49
keep videoconfig

step "cursor down from Apply wraps to Full Screen"
seek Down "Full Screen highlighted" cond_highlight 4 16 63
keep videoconfig-fullscreen

step "Enter toggles full screen off"
press Return "the Full Screen value changed" cond_region_changed "$LAST" 4 4 34 37
keep videoconfig-windowed

step "resolution dialog opens"
seek Down "Resolution highlighted" cond_highlight 6 16 63
press Return "the two-choice box with Auto chosen" cond_highlight 14 21 31
keep videoconfig-resolution

step "Cancel closes the resolution dialog"
press Escape "the box gone, Resolution highlighted" cond_all cond_highlight 6 16 63 -- cond_not_highlight 14 21 31
keep videoconfig-resolution-closed
CLOSED=$LAST

# cond_region_kept REF R0 R1 C0 C1: the rectangle is as on the reference.
cond_region_kept() { ! cond_region_changed "$@" 1; }

step "the typed choice opens the entry box over the screen as it was"
press Return "the two-choice box again" cond_highlight 14 21 31
seek Right "the typed choice highlighted" cond_highlight 14 49 58
# The two-choice box covers rows 10-15, the entry box only rows 11-14.
press Return "the entry box alone" cond_all cond_not_highlight 14 49 58 -- \
  cond_all cond_region_kept "$CLOSED" 10 10 0 79 -- cond_region_kept "$CLOSED" 15 15 0 79
keep videoconfig-resolution-entry
ENTRY=$LAST

step "a size the display cannot open is refused and stays in the entry"
timeout 60 xdotool key --delay 100 $(printf 'BackSpace %.0s' $(seq 1 12)) 2>/dev/null
type_text "100x100"
wait_for "the typed size" 60 cond_text 13 17 24 25
keep videoconfig-resolution-typed
# Enter refuses the size and leaves the entry open with the reason on the
# box's help line; Escape then closes it with the resolution as it was (a
# size taken would have closed the entry, and Escape would have left the
# screen).
press Return "the reason in the entry box" cond_all cond_region_changed "$LAST" 12 12 13 68 5 -- \
  cond_text 13 17 23 25
keep videoconfig-resolution-why
press Escape "the entry closed, Resolution highlighted and still Auto" cond_all cond_highlight 6 16 63 -- \
  cond_region_kept "$CLOSED" 6 15 0 79
keep videoconfig-resolution-refused

step "Apply re-creates the display"
seek Up "Apply highlighted" cond_highlight 23 40 49
OLD_WID=$WID
OLD_SIZE=$WIN_SIZE
# Re-creating the display takes a while; a second Enter would reach the title.
RETRY_WAIT=30 press Return "a new window" cond_new_window "$OLD_WID" "$OLD_SIZE"
ROWS=50

# --- title ------------------------------------------------------------------
step "notice before the title"
wait_for "the notice drawn" 60 cond_drawn 5
keep notice

step "any key leaves the notice for the title"
press Tab "the title drawn over the notice" cond_changed_from "$LAST" 20
keep title

step "the title animates"
wait_for "the deck animation moved" 20 cond_region_changed "$LAST" 17 30 17 62
keep title-animated

step "any key leaves the title for the launcher"
# The title moves by itself; Tab does nothing in the launcher.
RETRY_ANYWAY=1 press Tab "the first game's Play column highlighted" cond_highlight 21 31 41
keep_lit launcher 21 31 41
LAUNCHER=$LAST

# --- manuals ------------------------------------------------------------------
step "F1 opens the highlighted game's manual"
press F1 "the manual over the launcher" cond_changed_from "$LAUNCHER" 20
keep manual-vorn

step "Right turns the manual page"
seek Right "another page" cond_changed_from "$LAST" 3
keep manual-vorn-page2
PAGE2=$LAST

step "Escape closes the manual"
press Escape "the launcher as it was" cond_all cond_like "$LAUNCHER" -- cond_highlight 21 31 41
keep launcher-after-manual

step "the Manual column reopens the manual where it was left"
seek Right "the Manual column highlighted" cond_highlight 21 46 59
press Return "the page left last" cond_like "$PAGE2"
keep manual-vorn-remembered
press Escape "back on the Manual column" cond_highlight 21 46 59

step "F1 on the second game opens its own manual"
seek Down "the second game's Manual column" cond_highlight 31 46 59
keep launcher-second-game
LAUNCHER2=$LAST
press F1 "the other manual" cond_changed_from "$LAUNCHER2" 20
keep manual-kx
press Escape "back on the second game" cond_all cond_like "$LAUNCHER2" -- cond_highlight 31 46 59

# --- top bar: settings windows and credits ----------------------------------
step "the top bar"
seek Up "the top bar, first column" cond_highlight 9 17 27
keep launcher-topbar
TOPBAR=$LAST

# A settings window: KEY over the top bar, then the top bar's COLUMN
# (highlighted on row 9 from FROM to TO); Escape closes it each time.
settings_window() {
  local name="$1" column="$2" key="$3" from="$4" to="$5"
  step "$key opens the $name window"
  press "$key" "the $name window" cond_changed_from "$TOPBAR" 10
  keep "$name-window"
  press Escape "the launcher as it was" cond_like "$TOPBAR"

  step "the top bar's $column column opens the $name window"
  seek Right "the $column column" cond_highlight 9 "$from" "$to"
  keep "launcher-$name-column"
  local before=$LAST
  press Return "the $name window" cond_changed_from "$before" 10
  keep "$name-window-topbar"
  press Escape "the launcher as it was" cond_like "$before"
  seek Left "the first column" cond_highlight 9 17 27
}

settings_window audio Audio F2 31 39
settings_window controls Controls F3 43 51

step "the top bar's Credits column"
seek Left "the Credits column" cond_highlight 9 55 63
keep launcher-credits-column
press Return "the credits" cond_changed_from "$LAST" 20
keep credits

step "any key leaves the credits for the launcher"
press Tab "the launcher on the last game's row" cond_highlight 21 31 41
keep launcher-after-credits

# --- page editor ----------------------------------------------------------------
# The editor's pages come with every resource folder: one missing is a broken build.
[ -e "$BIN_DIR/gxp/edit_titlescreen.gxp" ] || fail "the page editor's pages are missing from $BIN_DIR/gxp"
step "the hidden key sequence opens the page editor"
BEFORE=$LAST
type_keys 21 31 41 g x p e
wait_for "the editor's title" 60 cond_changed_from "$BEFORE" 8
keep editor-title
editor_walk

# --- leave --------------------------------------------------------------------
step "Cancel in the launcher exits"
leave_by Escape

walk_check_files
if [ -n "$EDITOR_PAGE" ]; then
  [ -s "$DOCS/$EDITOR_PAGE" ] || fail "the editor saved no $EDITOR_PAGE in $DOCS"
  log "the editor's page is $DOCS/$EDITOR_PAGE"
  cp "$DOCS/$EDITOR_PAGE" "$ART/"
  # The page decompiler (built with the resources) shows what was saved.
  DECOMPILE=$(dirname "$BIN_DIR")/tools/glyx_page_decompile
  if [ -x "$DECOMPILE" ]; then
    SOURCE="$ART/${EDITOR_PAGE%.gxp}.gxt"
    "$DECOMPILE" "$DOCS/$EDITOR_PAGE" "$SOURCE" || fail "the saved page does not decompile"
    grep -q '^size 80 50$' "$SOURCE" || fail "the saved page is not 80 x 50: $(grep '^size' "$SOURCE")"
    grep -q '^Glyphdeck' "$SOURCE" || fail "the saved page lacks the typed text (see $SOURCE)"
  fi
fi
walk_end

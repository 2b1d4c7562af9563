# Helpers of the end-to-end walks (sourced by each walk script): starting and
# watching the program, key presses, screenshots and the checks made on them.
#
# The program reads the keyboard once a frame and counts a key that went
# down since the frame before, even when it is up again; one held across
# frames worth 0.25 s repeats. So every tap is one xdotool run that puts the
# key down and up at once: a walk starved of the processor cannot stretch it
# into a hold. Under a software-rendered X server frames are slow and
# uneven, so every press is followed by a check of its visible effect: a
# press that left the screen as it was is made again, a bounded number of
# times; one that changed it is waited for until the state asked for shows.
#
# A highlighted item is found in a screenshot reduced to one average colour
# per text cell (80 columns by ROWS rows inside the letterbox): a run of dark
# red cells. A new screen, a turned page or a changed value is found by
# comparing the pixels of two screenshots.

RETRY_WAIT=30   # seconds to wait for a press's effect before pressing again
SETTLE_WAIT=120 # seconds a screen that began to change may take to show the state awaited
TRIES=4         # presses of a key before the step gives up
SEEK_WAIT=20    # seconds to wait for a cursor move before tapping again
SEEK_TRIES=12   # taps of a cursor key before the step gives up
LIMIT=900       # seconds for the whole walk

ROWS=25    # text rows of the current screen
WID=""     # the program's window
WIN_SIZE="" # its size, WIDTHxHEIGHT
WIN_POS=""  # its place on the screen, "X Y"
PID=""     # the program
STEP="start-up"
STEP_NO=0
SHOT_NO=0
PROBE=""   # the newest screenshot
PRESS_BEFORE="" # the screen before the key of the press under way
LAST=""    # the newest kept screenshot
START=$(date +%s)

log() { echo "[$(($(date +%s) - START))s] $*"; }
note() { log "note: $*"; }

remaining() { echo $((START + LIMIT - $(date +%s))); }

stop_program() {
  if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then
    kill "$PID" 2>/dev/null
    for _ in $(seq 1 20); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
  fi
  PID=""
}

fail() {
  echo "FAILED at step $STEP_NO ($STEP): $*"
  timeout 20 import -window root "$ART/failure.png" 2>/dev/null && echo "screen at the failure: $ART/failure.png"
  [ -n "$PROBE" ] && [ -e "$PROBE" ] && timeout 30 convert "$PROBE" "$ART/failure-window.png" 2>/dev/null
  if [ -s "$ART/stderr.txt" ]; then
    echo "--- program's standard error (last lines):"
    tail -n 20 "$ART/stderr.txt"
  fi
  stop_program
  exit 1
}

step() {
  STEP_NO=$((STEP_NO + 1))
  STEP=$1
  [ "$(remaining)" -gt 0 ] || fail "the walk ran out of its ${LIMIT}s"
  log "step $STEP_NO: $STEP"
}

# --- the program and its windows ---------------------------------------------

program_window() {
  timeout 10 xdotool search --onlyvisible --pid "$PID" --name '^Glyphdeck$' 2>/dev/null | head -n 1
}

window_size() { xwininfo -id "$1" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

# Gives the window the keyboard focus and notes its size and place.
focus_window() {
  timeout 10 xdotool windowfocus --sync "$WID" 2>/dev/null || note "could not focus window $WID"
  local geometry
  geometry=$(xwininfo -id "$WID" 2>/dev/null | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h, x, y }')
  WIN_SIZE=${geometry%% *}
  WIN_POS=${geometry#* }
}

# follow_window [ID SIZE]: the program's window is another one than ID (or
# the same at another size; by default the one known): the walk follows it.
# The display may be made again at any time.
follow_window() {
  local now
  now=$(program_window)
  [ -n "$now" ] || return 1
  [ "$now" != "${1:-$WID}" ] || [ "$(window_size "$now")" != "${2:-$WIN_SIZE}" ] || return 1
  WID=$now
  focus_window
  log "new window $WID ($WIN_SIZE)"
}

# A fatal error ends the walk; a warning box is dismissed and, unless it is the
# missing-sound warning of a build without its sound folder, ends it too.
# While the program runs, its error output and boxes are looked at every two
# seconds at most: each look is two more processes beside every screenshot.
CHECKED_AT=0 # microseconds
check_program() {
  local now=${EPOCHREALTIME/./}
  if kill -0 "$PID" 2>/dev/null && [ $((now - CHECKED_AT)) -lt 2000000 ]; then return 0; fi
  CHECKED_AT=$now
  if grep -q "Fatal Error" "$ART/stderr.txt" 2>/dev/null; then
    fail "a fatal error was raised: $(grep -A2 'Fatal Error' "$ART/stderr.txt" | tr '\n' ' ')"
  fi
  if ! kill -0 "$PID" 2>/dev/null; then
    wait "$PID" 2>/dev/null
    local rc=$?
    PID=""
    fail "the program ended on its own (exit status $rc)"
  fi
  local box name
  box=$(timeout 10 xdotool search --onlyvisible --name '^Glyphdeck - ' 2>/dev/null | head -n 1)
  [ -n "$box" ] || return 0
  name=$(timeout 10 xdotool getwindowname "$box" 2>/dev/null)
  SHOT_NO=$((SHOT_NO + 1))
  timeout 20 import -window root "$ART/$(printf %02d "$SHOT_NO")-message-box.png" 2>/dev/null
  [ "$name" = "Glyphdeck - Error" ] || fail "a \"$name\" box appeared: $(tail -n 3 "$ART/stderr.txt" | tr '\n' ' ')"
  local text
  text=$(grep -A2 'Glyphdeck - Error' "$ART/stderr.txt" 2>/dev/null | tr '\n' ' ')
  if [ ! -d "$BIN_DIR/sound" ] && grep -q 'ERROR 22:' "$ART/stderr.txt" 2>/dev/null; then
    note "no sound folder in this build: warning dismissed: $text"
  else
    fail "a warning box appeared: $text"
  fi
  timeout 10 xdotool windowfocus --sync "$box" 2>/dev/null
  timeout 5 xdotool key Return 2>/dev/null
  for _ in $(seq 1 50); do
    [ -z "$(timeout 10 xdotool search --onlyvisible --name '^Glyphdeck - ' 2>/dev/null)" ] && break
    sleep 0.2
  done
  [ -n "$WID" ] && focus_window
}

# A first window refused at once (ERROR 2:0) is the X server's, not the
# program's: a fresh Xvfb on a loaded machine has been seen to turn down the
# very first window. That start is noted and made again, a bounded number of
# times.
start_program() {
  local attempt
  for attempt in 1 2 3; do
    launch_program
    # Until the window shows, the program ends or the refusal is printed.
    for _ in $(seq 1 50); do
      grep -q 'ERROR 2:0' "$ART/stderr.txt" 2>/dev/null && break
      [ -n "$(program_window)" ] && break
      kill -0 "$PID" 2>/dev/null || break
      sleep 0.2
    done
    if grep -q 'ERROR 2:0' "$ART/stderr.txt" 2>/dev/null; then
      stop_program
      note "attempt $attempt: the first window was refused: started again"
      cp "$ART/stderr.txt" "$ART/stderr-attempt-$attempt.txt"
      sleep 1
      continue
    fi
    break
  done
  watch_for_window
}

launch_program() {
  : >"$ART/stderr.txt"
  (cd "$BIN_DIR" && exec "$BIN" >"$ART/stdout.txt" 2>"$ART/stderr.txt") &
  PID=$!
  log "started $BIN (pid $PID)"
}

watch_for_window() {
  local until=$(($(date +%s) + 60))
  while [ "$(date +%s)" -lt "$until" ]; do
    check_program
    WID=$(program_window)
    if [ -n "$WID" ]; then
      focus_window
      log "window $WID ($WIN_SIZE)"
      return 0
    fi
    sleep 0.2
  done
  fail "no window appeared within 60s"
}

# --- screenshots and cells -----------------------------------------------------

# grab SOURCE: a screenshot from SOURCE (a window, or root:WxH+X+Y) into
# PROBE and its cells into PROBE.cells.tmp; false unless the picture has the
# window's size and every cell was read.
grab() {
  local box lw lh x y size
  box=$(letterbox) || return 1
  read -r lw lh x y <<<"$box"
  rm -f "$PROBE" "$PROBE.cells.tmp"
  size=$(timeout 30 "$SHOT" grab "$1" "$PROBE" "$PROBE.cells.tmp" "$ROWS" "$lw" "$lh" "$x" "$y" 2>/dev/null) &&
    [ "$size" = "$WIN_SIZE" ]
}

# Takes a screenshot of the window into PROBE and reduces it to PROBE.cells:
# "column row red green blue" for every text cell inside the letterbox.
# A capture of the window taken while it is made again comes back black or
# fails: a black one is checked against the screen itself (the window's
# rectangle of the root window), and a failed one makes the walk look for
# the window again. False when no whole screenshot could be had; callers
# poll again.
probe() {
  PROBE="$ART/.probe.ppm"
  rm -f "$PROBE.cells"
  if ! grab "$WID"; then
    follow_window
    return 1
  fi
  if ! any_lit "$PROBE.cells.tmp"; then
    local ax ay
    read -r ax ay <<<"$WIN_POS"
    grab "root:${WIN_SIZE}+${ax}+${ay}" || return 1
    any_lit "$PROBE.cells.tmp" || [ "$(program_window)" = "$WID" ] || return 1
  fi
  mv "$PROBE.cells.tmp" "$PROBE.cells"
}

# any_lit CELLS: some cell of the cell file is not black.
any_lit() { awk '$3 + $4 + $5 > 30 { found = 1; exit } END { exit !found }' "$1"; }

# Keeps the newest screenshot as a numbered artefact (a PNG, with its PPM
# and cells beside it for later comparisons) and makes it LAST.
keep() {
  SHOT_NO=$((SHOT_NO + 1))
  LAST="$ART/$(printf %02d "$SHOT_NO")-$1.png"
  timeout 30 convert "$PROBE" -define png:compression-level=1 "$LAST" 2>/dev/null || note "could not write $LAST"
  cp "$PROBE" "$LAST.ppm"
  cp "$PROBE.cells" "$LAST.cells"
}

# The PPM picture of a screenshot: a probe or a copy of one is its own, a
# kept PNG has its twin beside it.
ppm_of() { case $1 in *.ppm) echo "$1" ;; *) echo "$1.ppm" ;; esac; }

# keep_lit NAME ROW C0 C1: keeps a screenshot taken while the highlighted
# item's text shows (it blinks white and red), for pictures worth showing.
keep_lit() {
  local name=$1 row=$2 c0=$3 c1=$4 i
  for i in $(seq 1 10); do
    probe && [ "$(awk -v r="$row" -v c0="$c0" -v c1="$c1" '
      $2 == r && $1 >= c0 && $1 <= c1 && $3 >= 120 && $4 >= 40 { n++ } END { print n + 0 }' "$PROBE.cells")" -ge 3 ] && break
    sleep 0.05
  done
  keep "$name"
}

# The share (percent) of cells in a rectangle whose colour is the highlight's
# dark red, with or without the item's text in it.
red_percent() {
  local png=$1 r0=$2 r1=$3 c0=$4 c1=$5
  awk -v r0="$r0" -v r1="$r1" -v c0="$c0" -v c1="$c1" '
    $2 >= r0 && $2 <= r1 && $1 >= c0 && $1 <= c1 {
      n++; if ($3 >= 120 && $3 - $4 >= 60 && $3 - $5 >= 60) red++
    }
    END { print n ? int(100 * red / n) : 0 }' "$png.cells"
}

# The letterbox of the current window, "width height x y" in pixels: the
# picture keeps the 640 x 400 shape and is centred.
letterbox() {
  local w h
  IFS=x read -r w h <<<"$WIN_SIZE"
  [ -n "$w" ] && [ -n "$h" ] && [ "$w" -gt 0 ] && [ "$h" -gt 0 ] || return 1
  if [ $((w * 400)) -ge $((h * 640)) ]; then
    echo "$((h * 640 / 400)) $h $(((w - h * 640 / 400) / 2)) 0"
  else
    echo "$w $((w * 400 / 640)) 0 $(((h - w * 400 / 640) / 2))"
  fi
}

# The share (percent) of pixels that differ between two shots of the current
# window, over the whole picture or over a rectangle of cells. Pixels, not
# cells: a line of text changed for another changes few cell averages.
changed_percent() {
  local a=$1 b=$2 box lw lh x y
  box=$(letterbox) || { echo 0; return; }
  read -r lw lh x y <<<"$box"
  if [ $# -ge 6 ]; then
    local r0=$3 r1=$4 c0=$5 c1=$6
    local x0=$((x + c0 * lw / 80)) x1=$((x + (c1 + 1) * lw / 80))
    local y0=$((y + r0 * lh / ROWS)) y1=$((y + (r1 + 1) * lh / ROWS))
    x=$x0; y=$y0; lw=$((x1 - x0)); lh=$((y1 - y0))
  fi
  local n
  n=$(timeout 20 "$SHOT" diff "$(ppm_of "$a")" "$(ppm_of "$b")" "$x" "$y" "$lw" "$lh" 2>&1)
  awk -v n="$n" -v t=$((lw * lh)) 'BEGIN { if (n !~ /^[0-9]+$/) n = t; print int(100 * n / t) }'
}

# --- conditions on a screenshot (the first argument) ----------------------------

# cond_highlight ROW C0 C1: the highlight covers those cells of the row.
cond_highlight() { [ "$(red_percent "$1" "$2" "$2" "$3" "$4")" -ge 80 ]; }
cond_not_highlight() { [ "$(red_percent "$1" "$2" "$2" "$3" "$4")" -le 20 ]; }
# cond_changed_from REF PERCENT: at least that share of pixels changed.
cond_changed_from() { [ "$(changed_percent "$2" "$1")" -ge "$3" ]; }
# cond_changed PERCENT: inside press, at least that share of pixels changed
# from the screen just before its key.
cond_changed() { [ -e "$PRESS_BEFORE" ] && cond_changed_from "$1" "$PRESS_BEFORE" "$2"; }
# cond_like REF: the screen is the reference one, blinking aside.
cond_like() { [ "$(changed_percent "$2" "$1")" -le 2 ]; }
# cond_region_changed REF R0 R1 C0 C1 [PERCENT]: more than that share
# (default none) of the rectangle's pixels changed.
cond_region_changed() { [ "$(changed_percent "$2" "$1" "$3" "$4" "$5" "$6")" -gt "${7:-0}" ]; }
# cond_drawn PERCENT: at least that share of cells is not black.
cond_drawn() { cond_drawn_cells "$1.cells" "$2"; }
cond_drawn_cells() {
  local lit
  lit=$(awk '{ n++; if ($3 + $4 + $5 > 30) l++ } END { print n ? int(100 * l / n) : 0 }' "$1")
  [ "$lit" -ge "$2" ]
}
# cond_text ROW C0 C1 EMPTY [GROUND]: a typed text shows whole: every cell
# from C0 to C1 holds a glyph and the cell EMPTY is blank. GROUND is the sum
# of the field's background channels (0 on black).
cond_text() {
  awk -v r="$2" -v c0="$3" -v c1="$4" -v e="$5" -v g="${6:-0}" '
    $2 == r && $1 >= c0 && $1 <= c1 && $3 + $4 + $5 > g + 20 { lit++ }
    $2 == r && $1 == e && $3 + $4 + $5 > g + 20 { empty_lit = 1 }
    END { exit !(lit == c1 - c0 + 1 && !empty_lit) }' "$1.cells"
}
# cond_all A ARGS -- B ARGS: both hold on the same screenshot.
cond_all() {
  local png=$1
  shift
  local first=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do first+=("$1"); shift; done
  shift
  "${first[0]}" "$png" "${first[@]:1}" && "$1" "$png" "${@:2}"
}
# cond_new_window ID SIZE: the display was re-created (another window, or
# the same id at another size).
cond_new_window() { [ "$WID" != "$2" ] || [ "$WIN_SIZE" != "$3" ] || follow_window "$2" "$3"; }

# poll_for SECONDS CONDITION ARGS...: screenshots until the condition holds
# on one of them; false when the time ran out.
poll_for() {
  local secs=$1
  shift
  local left
  left=$(remaining)
  [ "$secs" -le "$left" ] || secs=$left
  local until=$(($(date +%s) + secs))
  while :; do
    check_program
    # The old window is gone while a new one is awaited: no screenshot then.
    if { probe || [ "$1" = cond_new_window ]; } && "$1" "$PROBE" "${@:2}"; then return 0; fi
    [ "$(date +%s)" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# wait_for DESCRIPTION SECONDS CONDITION ARGS...: as poll_for, failing the walk
# when the time runs out.
wait_for() {
  local what=$1 secs=$2
  shift 2
  poll_for "$secs" "$@" || fail "no $what within ${secs}s"
}

# --- keys ------------------------------------------------------------------------

# tap KEY: one press and release, from one xdotool run.
tap() { timeout 10 xdotool key --delay 0 "$1" 2>/dev/null; }

# press KEY DESCRIPTION CONDITION ARGS...: a key that acts once per press.
# Pressed until the condition holds, at most TRIES times, each time after
# waiting RETRY_WAIT seconds; pressed again only while the screen stays as
# it was, since a second Escape or Enter that lands on the next screen would
# act there. A screen that changed is on its way: it gets SETTLE_WAIT
# seconds to show the state awaited. RETRY_ANYWAY=1 drops that guard for
# screens that move by themselves and keys that act nowhere else.
press() {
  local key=$1 what=$2
  shift 2
  local i before="$ART/.before.ppm"
  PRESS_BEFORE=$before
  poll_for 60 cond_any && cp "$PROBE" "$before" && cp "$PROBE.cells" "$before.cells" || rm -f "$before"
  for i in $(seq 1 "$TRIES"); do
    tap "$key"
    if poll_for "$RETRY_WAIT" "$@"; then return 0; fi
    [ "$(remaining)" -gt 0 ] || break
    if [ "${RETRY_ANYWAY:-0}" != 1 ] && [ -e "$before" ] && [ -e "$PROBE" ] &&
      [ "$(changed_percent "$before" "$PROBE")" -gt 2 ]; then
      poll_for "$SETTLE_WAIT" "$@" && return 0
      fail "$key changed the screen but gave no $what"
    fi
    note "$key: no $what yet (press $i), pressing again"
  done
  fail "$key gave no $what"
}

cond_any() { :; }

# The cells of the highlight's dark red in a screenshot, one "column row"
# a line.
red_cells() { awk '$3 >= 120 && $3 - $4 >= 60 && $3 - $5 >= 60 { print $1, $2 }' "$1.cells"; }
# cond_moved_or COLD CONDITION ARGS...: the condition holds, or the
# highlight left the cells listed in COLD (two cells or more changed).
cond_moved_or() {
  local png=$1 cold=$2
  shift 2
  "$1" "$png" "${@:2}" && return 0
  [ "$(red_cells "$png" | sort | comm -3 - "$cold" | wc -l)" -ge 2 ]
}

# seek KEY DESCRIPTION CONDITION ARGS...: a cursor key tapped until the
# cursor lands where the condition wants it. After each tap the highlight
# is watched until it moved (or the condition holds), so a tap that shows
# late is never followed by another, and one that moved two places is
# seen; the cursor rings wrap and the rows stop at their ends, so going on
# in the same direction gets there.
seek() {
  local key=$1 what=$2
  shift 2
  local i cold="$ART/.cold"
  poll_for 60 cond_any || fail "no screenshot of the screen before $key"
  for i in $(seq 1 "$SEEK_TRIES"); do
    red_cells "$PROBE" | sort >"$cold"
    tap "$key"
    if poll_for "$SEEK_WAIT" cond_moved_or "$cold" "$@" && "$1" "$PROBE" "${@:2}"; then return 0; fi
    [ "$(remaining)" -gt 0 ] || break
  done
  fail "$key gave no $what after $SEEK_TRIES presses"
}

# The text of the highlighted item on row ROW, columns C0 to C1, blinks
# white and red: the state shown in the newest screenshot, 1 or 0.
lit_phase() {
  awk -v r="$1" -v c0="$2" -v c1="$3" '
    $2 == r && $1 >= c0 && $1 <= c1 && $3 >= 120 && $4 >= 40 { n++ } END { print (n >= 3) ? 1 : 0 }' "$PROBE.cells"
}

# frames_pass N ROW C0 C1 [CONDITION ARGS...]: the highlight on row ROW
# blinks by the clock; N turns of its text seen mean N frames at least were
# drawn, so a key sent before was read by the program (two turns: a frame
# begun after the key). Ends early once the condition, if any, holds.
frames_pass() {
  local n=$1 row=$2 c0=$3 c1=$4 seen=0 phase now
  shift 4
  poll_for 60 cond_any || fail "no screenshot while waiting for frames"
  phase=$(lit_phase "$row" "$c0" "$c1")
  local until=$(($(date +%s) + 120))
  while [ "$seen" -lt "$n" ]; do
    [ $# -gt 0 ] && "$1" "$PROBE" "${@:2}" && return 0
    [ "$(date +%s)" -lt "$until" ] || fail "the screen was not drawn again within 120s"
    poll_for 60 cond_any || continue
    now=$(lit_phase "$row" "$c0" "$c1")
    [ "$now" = "$phase" ] && continue
    phase=$now
    seen=$((seen + 1))
  done
}

# type_keys ROW C0 C1 KEYS...: keys that must each be seen once, in order,
# with no visible effect of their own, on a screen whose highlight blinks on
# row ROW: each tap after the first waits for a frame begun after the one
# before.
type_keys() {
  local row=$1 c0=$2 c1=$3
  shift 3
  tap "$1"
  shift
  local k
  for k in "$@"; do
    frames_pass 2 "$row" "$c0" "$c1"
    tap "$k"
  done
}

# Types text into a text entry, a character at a time; callers then wait
# for the whole text to show (cond_text).
type_text() { timeout 120 xdotool type --delay 150 "$1" 2>/dev/null; }

# --- beginning and end ---------------------------------------------------------------

walk_begin() {
  local tool
  for tool in xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
  done
  SHOT="$BIN_DIR/walk_shot"
  [ -x "$SHOT" ] || { echo "FAILED: no $SHOT (build the walk_shot target)"; exit 1; }
  [ -n "${DISPLAY:-}" ] || { echo "FAILED: no X display (run under scripts/headless.sh)"; exit 1; }
  [ -x "$BIN" ] || { echo "FAILED: $BIN is not an executable"; exit 1; }
  mkdir -p "$ART"
  rm -f "$ART"/*.png "$ART"/*.ppm "$ART"/*.cells "$ART"/*.txt "$ART"/glyx.cfg "$ART"/.probe.* "$ART"/.before.*
  trap 'stop_program' EXIT
  log "walking $BIN, screenshots in $ART, HOME $HOME"
  start_program
}

# From the first start to the launcher of a game walk: Apply on the video
# configuration (a new window, 80 x 50), the notice, the title, and the
# first game's Play column highlighted.
walk_to_launcher() {
  step "video configuration shown"
  wait_for "the Apply item highlighted" 90 cond_highlight 23 40 49
  OLD_WID=$WID
  OLD_SIZE=$WIN_SIZE
  RETRY_WAIT=30 press Return "a new window" cond_new_window "$OLD_WID" "$OLD_SIZE"
  ROWS=50
  wait_for "the notice drawn" 60 cond_drawn 5
  press Tab "the title drawn over the notice" cond_changed_from "$LAST" 20
  RETRY_ANYWAY=1 press Tab "the first game's Play column highlighted" cond_highlight 21 31 41
}

# leave_by KEY: the key ends the program, pressed again (as press does)
# while the program runs on with its screen unchanged; the exit status must
# be 0.
leave_by() {
  local key=$1 i until before="$ART/.before.ppm"
  probe && cp "$PROBE" "$before" || rm -f "$before"
  for i in $(seq 1 "$TRIES"); do
    tap "$key"
    until=$(($(date +%s) + RETRY_WAIT))
    while kill -0 "$PID" 2>/dev/null && [ "$(date +%s)" -lt "$until" ]; do
      check_program_boxes_only
      sleep 0.2
    done
    kill -0 "$PID" 2>/dev/null || break
    probe
    if [ -e "$before" ] && [ -e "$PROBE" ] && [ "$(changed_percent "$before" "$PROBE")" -gt 2 ]; then
      fail "$key changed the screen but did not end the program"
    fi
    note "$key: the program still runs (press $i), pressing again"
  done
  # Shutting down may take a moment after the window closed.
  until=$(($(date +%s) + 30))
  while kill -0 "$PID" 2>/dev/null; do
    [ "$(date +%s)" -lt "$until" ] || fail "$key did not end the program"
    check_program_boxes_only
    sleep 0.2
  done
  wait "$PID"
  local rc=$?
  PID=""
  check_program_boxes_only
  [ "$rc" -eq 0 ] || fail "exit status $rc, expected 0"
  log "the program exited with status 0"
}

# While the program is leaving, only its error boxes matter.
check_program_boxes_only() {
  if grep -q "Fatal Error" "$ART/stderr.txt" 2>/dev/null; then
    fail "a fatal error was raised: $(grep -A2 'Fatal Error' "$ART/stderr.txt" | tr '\n' ' ')"
  fi
}

walk_check_files() {
  step "files left behind"
  if grep -q "Fatal Error" "$ART/stderr.txt" 2>/dev/null; then
    fail "standard error holds a fatal error: $(grep -A2 'Fatal Error' "$ART/stderr.txt" | tr '\n' ' ')"
  fi
  local cfg
  cfg=$(find "$HOME" -name glyx.cfg -type f 2>/dev/null)
  [ -n "$cfg" ] || fail "no glyx.cfg was written under $HOME"
  [ "$(echo "$cfg" | wc -l)" -eq 1 ] || fail "more than one glyx.cfg: $cfg"
  log "settings written to $cfg"
  cp "$cfg" "$ART/glyx.cfg"
  grep -q '^windowed_mode *= *1' "$cfg" || fail "glyx.cfg does not keep the windowed mode chosen: $(grep windowed_mode "$cfg")"
  local docs
  docs=$(find "$HOME" -type d -path '*/My Games/Glyphdeck' 2>/dev/null | head -n 1)
  [ -n "$docs" ] || fail "no documents folder My Games/Glyphdeck under $HOME"
  log "documents folder $docs"
  DOCS=$docs
}

walk_end() {
  rm -f "$ART"/.probe.* "$ART"/.before.* "$ART"/.shelf.* "$ART"/*.ppm "$ART"/*.cells
  log "PASSED: $STEP_NO steps, $SHOT_NO screenshots in $ART"
  exit 0
}

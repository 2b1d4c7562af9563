#!/usr/bin/env bash
# End-to-end walk through the shell with real key presses on a private X
# display: video configuration (apply), the notice and the title, the
# launcher, the credits, a manual, the audio window, then the launcher's
# Cancel. Checks the exit status, that glyx.cfg was written and that no
# fatal-error box appeared; keeps a screenshot of every step.
#
#   walkthrough.sh <glyphdeck> <artefact folder>
#
# Run it inside scripts/headless.sh (a display, a null ALSA device and a
# temporary HOME of its own). Exit 77 when a tool it needs is missing.
#
# Frames may be slow on a software-rendered display, so every step waits
# for the cell it expects (a highlight's dark red background) instead of a
# fixed time, and a key that a frame missed is pressed again.
set -uo pipefail
BIN="$1"
OUT="$2"
for tool in xdotool import; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/stderr.txt "$OUT"/glyx.cfg
LOG="$OUT/stderr.txt"
STEP=0

finish() {
  echo "FAIL: $*"
  shot failed
  kill "$PID" 2>/dev/null
  cat "$LOG"
  exit 1
}

shot() {
  STEP=$((STEP + 1))
  import -window root "$(printf '%s/%02d-%s.png' "$OUT" "$STEP" "$1")" 2>/dev/null || true
}

# Clicks the OK button of any warning box the program shows (a missing sound
# file, say); the walk goes on, the warning stays in the log.
dismiss_warnings() {
  local w X Y WIDTH HEIGHT
  for w in $(xdotool search --name '^Glyphdeck - Error$' 2>/dev/null); do
    WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    [ "$WIDTH" -gt 0 ] || continue
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 17)) click 1
    sleep 0.5
  done
}

fatal_shown() {
  grep -q 'Glyphdeck - Fatal Error' "$LOG" 2>/dev/null || xdotool search --name 'Fatal Error' >/dev/null 2>&1
}

# The program window's letterbox, in cells of an 80 x ROWS grid.
ROWS=25
geometry() {
  # The name search ignores case and also finds a tiny helper window: take
  # the largest match.
  local w best="" area=0 WINDOW SCREEN
  for w in $(xdotool search --name '^Glyphdeck$' 2>/dev/null); do
    WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    if [ $((WIDTH * HEIGHT)) -gt "$area" ]; then area=$((WIDTH * HEIGHT)); best=$w; fi
  done
  [ -n "$best" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$best" 2>/dev/null)"
  # The 640:400 picture centred in the window.
  if [ $((WIDTH * 400)) -ge $((HEIGHT * 640)) ]; then
    LH=$HEIGHT; LW=$((HEIGHT * 640 / 400)); LX=$((X + (WIDTH - LW) / 2)); LY=$Y
  else
    LW=$WIDTH; LH=$((WIDTH * 400 / 640)); LX=$X; LY=$((Y + (HEIGHT - LH) / 2))
  fi
}

# Keys go to the window under the pointer (there is no window manager).
focus_program() {
  geometry || return 1
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}

# True when at least a third of cell (col, row) is the highlight's dark red:
# its background, whatever share of the cell the glyph's ink takes.
cell_highlighted() {
  geometry || return 1
  local x0=$((LX + ($1 * LW) / 80)) y0=$((LY + ($2 * LH) / ROWS))
  local w=$((LW / 80)) h=$((LH / ROWS))
  import -window root -crop "${w}x${h}+$x0+$y0" -depth 8 txt:- 2>/dev/null |
    awk -F"[,:() ]+" '!/^#/ { n++; if ($3 >= 140 && $3 <= 200 && $4 <= 40 && $5 <= 40) red++ }
      END { exit !(n > 0 && 3 * red >= n) }'
}

# Cursor keys are held a little shorter than the first auto-repeat (0.25 s),
# so one press never moves twice (a frame may miss it: see press_until);
# keys that act when they go down are held long enough for any frame.
tap() {
  dismiss_warnings
  focus_program || return 1
  local hold=0.7
  case "$1" in
    Up | Down | Left | Right) hold=0.12 ;;
  esac
  xdotool keydown "$1" sleep "$hold" keyup "$1"
}

# Waits up to $1 seconds until cell ($2, $3) is (want=1) or is not (want=0)
# highlighted.
wait_cell() {
  local until=$((SECONDS + $1)) want=$4
  while [ $SECONDS -le $until ]; do
    if cell_highlighted "$2" "$3"; then [ "$want" = 1 ] && return 0; else [ "$want" = 0 ] && return 0; fi
    fatal_shown && return 1
    dismiss_warnings
    sleep 0.3
  done
  return 1
}

# Presses key until cell (col, row) is (want 1) or is not (want 0)
# highlighted. A short cursor press that fell between two frames had no
# effect and is pressed again; it never counts twice.
press_until() {
  local key=$1 col=$2 row=$3 want=$4 tries
  for tries in $(seq 1 15); do
    tap "$key"
    wait_cell 3 "$col" "$row" "$want" && return 0
    fatal_shown && return 1
  done
  return 1
}

# A first window refused at once (ERROR 2:0) is the X server's, not the
# program's: a fresh Xvfb on a loaded machine has been seen to turn down the
# very first window. That start is made again, a bounded number of times.
for attempt in 1 2 3; do
  "$BIN" 2>"$LOG" &
  PID=$!
  # Until the window shows, the program ends or the refusal is printed.
  for _ in $(seq 1 50); do
    grep -q 'ERROR 2:0' "$LOG" 2>/dev/null && break
    geometry && break
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.2
  done
  grep -q 'ERROR 2:0' "$LOG" 2>/dev/null || break
  echo "attempt $attempt: the first window was refused: started again"
  cp "$LOG" "$OUT/stderr-attempt-$attempt.txt"
  kill "$PID" 2>/dev/null
  sleep 0.5
  kill -9 "$PID" 2>/dev/null
  wait "$PID" 2>/dev/null
  sleep 1
done

for _ in $(seq 1 150); do
  dismiss_warnings
  geometry && break
  sleep 0.1
done
# Video configuration, 80 x 25: Apply (cols 40-49 of row 23) starts highlighted.
wait_cell 20 44 23 1 || finish "the video configuration screen did not show"
shot videoconfig
tap Return
ROWS=50
# Apply makes the display again, full screen at the desktop's size.
for _ in $(seq 1 100); do
  geometry && [ "$WIDTH" -gt 640 ] && break
  sleep 0.2
done
sleep 2
shot notice
# The notice, then the title, each wait for any key; the launcher shows
# the first game's play cell (cols 31-41 of row 21) highlighted. A key is
# pressed only while the launcher is not up, since there it would start
# the game.
for _ in 1 2 3; do
  tap space
  wait_cell 8 36 21 1 && break
  shot title
done
cell_highlighted 36 21 || finish "the launcher did not show"
shot launcher
# Up to the top bar, then right to the credits item (cols 55-63 of row 9).
press_until Up 20 9 1 || finish "the top bar did not take the cursor"
press_until Right 34 9 1 || finish "the cursor did not reach the audio item"
press_until Right 46 9 1 || finish "the cursor did not reach the controls item"
press_until Right 58 9 1 || finish "the cursor did not reach the credits item"
shot launcher-credits-item
press_until Return 58 9 0 || finish "the credits did not open"
sleep 2
shot credits
press_until space 36 21 1 || finish "the launcher did not come back after the credits"
shot launcher-again
# F1 opens the manual of the game on the highlighted row.
press_until F1 36 21 0 || finish "the manual did not open"
sleep 1
shot manual
tap Right
sleep 2
shot manual-page-2
press_until Escape 36 21 1 || finish "the manual did not close"
press_until F2 36 21 0 || finish "the audio window did not open"
sleep 1
shot audio-window
press_until Escape 36 21 1 || finish "the audio window did not close"
shot launcher-before-exit
tap Escape

for _ in $(seq 1 200); do
  kill -0 "$PID" 2>/dev/null || break
  dismiss_warnings
  sleep 0.1
done
kill -0 "$PID" 2>/dev/null && finish "the program did not exit on the launcher's Cancel"
wait "$PID"
RC=$?
[ "$RC" -eq 0 ] || finish "exit status $RC"
fatal_shown && finish "a fatal error was shown"
CFG=$(find "$HOME" -name glyx.cfg 2>/dev/null | head -1)
[ -n "$CFG" ] || finish "glyx.cfg was not written"
cp "$CFG" "$OUT/glyx.cfg"
echo "passed; screenshots in $OUT"
cat "$LOG"
exit 0

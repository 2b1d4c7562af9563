#!/usr/bin/env bash
# Runs a command with a private Xvfb display, silent audio and a temporary
# HOME, then tears them down.
set -euo pipefail
TMP_HOME="$(mktemp -d)"
cleanup() {
  if [ -n "${XVFB_PID:-}" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$TMP_HOME"
}
trap cleanup EXIT

cat > "$TMP_HOME/.asoundrc" <<'ASOUND'
pcm.!default { type null }
ctl.!default { type hw card 0 }
ASOUND
export HOME="$TMP_HOME"
export ALSA_CONFIG_PATH=/usr/share/alsa/alsa.conf
export XDG_CONFIG_HOME="$TMP_HOME/.config"
export XDG_DATA_HOME="$TMP_HOME/.local/share"
export XDG_DOCUMENTS_DIR="$TMP_HOME/Documents"
export SDL_AUDIODRIVER=dummy
# The audio add-on plays through OpenAL: its own null output waits like a
# real device, where its mixer spins a core on the null ALSA device above
# (kept as the fallback).
export ALSOFT_DRIVERS=null,alsa

if [ -z "${GLYX_USE_DISPLAY:-}" ]; then
  # Xvfb picks a free display number itself and writes it once it accepts
  # clients, so runs started side by side never share or steal a display.
  DISPLAY_FILE="$TMP_HOME/xvfb.display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$DISPLAY_FILE" >"$TMP_HOME/xvfb.log" 2>&1 &
  XVFB_PID=$!
  n=""
  for _ in $(seq 1 100); do
    n="$(head -n 1 "$DISPLAY_FILE" 2>/dev/null || true)"
    [ -n "$n" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$n" ]; then
    echo "could not start Xvfb:" >&2
    cat "$TMP_HOME/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$n"
fi
"$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Glyphdeck.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh"
BIN="${BUILD_DIR:-$ROOT/build}/bin/glyphdeck"
if [ -x "$BIN" ]; then
  exec "$BIN"
fi
echo "The build did not produce $BIN." >&2
exit 1

#!/usr/bin/env bash
# Installs what the program needs, builds it with its resource folder (no
# tests, benchmarks or fuzz targets) and starts Glyphdeck.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/deps.sh" run
BUILD_TARGETS="glyphdeck glyx_resources" "$ROOT/scripts/build.sh" \
  -DGLYX_TESTS=OFF -DGLYX_BENCH=OFF -DGLYX_FUZZ=OFF -DGLYX_RESOURCES=ON
BIN="${BUILD_DIR:-$ROOT/build}/bin/glyphdeck"
if [ -x "$BIN" ]; then
  exec "$BIN"
fi
echo "The build did not produce $BIN." >&2
exit 1

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless
# (a virtual X display and a null ALSA device in a temporary HOME).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh" "$@"
exec "$ROOT/scripts/headless.sh" ctest --test-dir "${BUILD_DIR:-$ROOT/build}" --output-on-failure -j"$(nproc)"

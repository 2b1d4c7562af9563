#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless
# (a virtual X display and a null ALSA device in a temporary HOME). Extra
# arguments go to cmake; CTEST_ARGS (for instance "-LE e2e", every test but
# the end-to-end walks) chooses the tests.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/deps.sh"
"$ROOT/scripts/build.sh" -DGLYX_TESTS=ON -DGLYX_BENCH=ON "$@"
read -r -a select <<<"${CTEST_ARGS:-}"
exec "$ROOT/scripts/headless.sh" ctest --test-dir "${BUILD_DIR:-$ROOT/build}" --output-on-failure -j"$(nproc)" \
  "${select[@]}"

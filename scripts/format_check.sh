#!/usr/bin/env bash
# Fails when a C++ source in the tree differs from the format of .clang-format
# (clang-format -i on a file brings it back).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
find engine runtime platform shell editor games program tests bench fuzz resources \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 clang-format --dry-run -Werror

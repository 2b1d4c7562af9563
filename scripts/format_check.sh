#!/usr/bin/env bash
# Fails when a C++ source in the tree differs from the format of .clang-format
# (clang-format-14 -i on a file brings it back). One version: others format
# some constructs differently.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
find engine runtime platform shell editor games program tests bench fuzz resources \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 clang-format-14 --dry-run -Werror

#!/usr/bin/env bash
# Installs the Debian packages that are missing.
#   deps.sh run   what building and running the program needs
#   deps.sh       that and what the tests, benchmarks and fuzz targets need
set -euo pipefail

# Building the program and its resource folder, and running it.
RUN_PACKAGES=(
  build-essential cmake pkg-config g++
  liballegro5-dev liballegro-image5-dev liballegro-audio5-dev
  liballegro-acodec5-dev liballegro-dialog5-dev liballegro-ttf5-dev
  libsdl2-dev
  fonts-dejavu-core console-setup-linux zlib1g-dev
)
# The tests, benchmarks and fuzz targets, and the headless display they run on;
# python3 runs the page scripts (resources/tools/pages_generate.py --check);
# clang-format-14 keeps the tree's format (scripts/format_check.sh; one version,
# as another formats some constructs differently);
# the walks read their screenshots through libX11 (tests/e2e/walk_shot.cpp).
TEST_PACKAGES=(
  git clang-14 libclang-rt-14-dev clang-format-14 python3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-terminus-otb
  xvfb xauth xdotool x11-utils imagemagick libx11-dev
)

case "${1:-all}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  all) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: deps.sh [run]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"

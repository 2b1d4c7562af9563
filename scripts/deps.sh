#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git
  g++ clang-14 libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  liballegro5-dev liballegro-image5-dev liballegro-audio5-dev
  liballegro-acodec5-dev liballegro-dialog5-dev liballegro-ttf5-dev
  libsdl2-dev
  fonts-dejavu-core fonts-terminus-otb console-setup-linux zlib1g-dev
  xvfb xauth xdotool x11-utils imagemagick
)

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

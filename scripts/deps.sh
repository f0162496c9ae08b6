#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Skolitor needs.
# Idempotent: packages already present are left alone, and apt is only asked when
# something is missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  libvorbis-dev libogg-dev libsndfile1-dev libsodium-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing (scripts/fuzz.sh): clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # fonts the screens are drawn with
  fonts-dejavu fonts-liberation fonts-wine
  # sound server with a null sink for the sound tests
  pulseaudio
  # recordings of the sample courses are generated at build time
  espeak-ng vorbis-tools
  # looking at the program as a user does (tools/xshot)
  xvfb xdotool imagemagick xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

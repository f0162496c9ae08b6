#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Skolitor needs;
# `deps.sh run` (what scripts/run.sh calls) leaves out what only the tests, benchmarks and
# developer tools need, so that a first start downloads less.
# Idempotent: packages already present are left alone, and apt is only asked when
# something is missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins libgl-dev
  libvorbis-dev libogg-dev libsndfile1-dev libsodium-dev libfontconfig-dev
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
  # the walk of the real program on a private X server (tests/xwalk): Xlib and XTest
  libx11-dev libxtst-dev
  # checking the desktop entry that cmake --install puts in the menus
  desktop-file-utils
  # flashcard print tests read the printed PDF files back
  poppler-utils
)

TEST_ONLY=" googletest libgtest-dev libgmock-dev libbenchmark-dev pulseaudio xvfb xdotool xauth
  libx11-dev libxtst-dev desktop-file-utils poppler-utils "

missing=()
for p in "${PACKAGES[@]}"; do
  if [[ ${1:-} == run && $TEST_ONLY == *[[:space:]]$p[[:space:]]* ]]; then continue; fi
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

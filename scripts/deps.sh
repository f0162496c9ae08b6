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
  libvorbis-dev libogg-dev libsndfile1-dev libsodium-dev libfontconfig-dev libx11-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing (scripts/fuzz.sh): clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # Qt's own dialogs and context menus in Polish (qtbase_pl.qm)
  qt6-translations-l10n
  # fonts the screens are drawn with
  fonts-dejavu fonts-liberation fonts-wine
  # sound server with a null sink for the sound tests
  pulseaudio
  # recordings of the sample courses are generated at build time
  espeak-ng vorbis-tools
  # looking at the program as a user does (tools/xshot)
  xvfb xdotool imagemagick xauth
  # the walk of the real program on a private X server (tests/xwalk): XTest (Xlib is above),
  # and the window managers of the common desktops for what only a manager does (minimising,
  # task bar entries, stacking), with the session bus GNOME's and Xfce's want
  libxtst-dev openbox mutter xfwm4 dbus-daemon
  # checking the desktop entry that cmake --install puts in the menus
  desktop-file-utils
  # flashcard print tests read the printed PDF files back
  poppler-utils
)

TEST_ONLY=" googletest libgtest-dev libgmock-dev libbenchmark-dev pulseaudio xvfb xdotool xauth
  libxtst-dev openbox mutter xfwm4 dbus-daemon desktop-file-utils poppler-utils "

missing=()
for p in "${PACKAGES[@]}"; do
  if [[ ${1:-} == run && $TEST_ONLY == *[[:space:]]$p[[:space:]]* ]]; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Runs apt-get; while another apt or dpkg holds its lock (a desktop's automatic updates, say),
# waits for it, up to APT_LOCK_WAIT seconds (300 by default), instead of failing at once.
apt_waiting_for_lock() {
  local limit=${APT_LOCK_WAIT:-300} waited=0 status log
  log=$(mktemp)
  while :; do
    status=0
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=10 "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
    if ((status == 0)) || ! grep -q 'Could not get lock' "$log" || ((waited >= limit)); then
      rm -f "$log"
      return "$status"
    fi
    echo "deps: another program holds the package manager's lock; waiting for it" \
         "($waited s of at most $limit s)"
    sleep 10
    waited=$((waited + 10))
  done
}

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; fi
  apt_waiting_for_lock update
  apt_waiting_for_lock install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs what is missing, builds an optimised Skolitor in build/ (the program and its
# installed files in build/app/) and starts it the way an installed copy starts: the program
# works in the user's own folder, ${SKOLITOR_HOME:-${XDG_DATA_HOME:-~/.local/share}/skolitor},
# so rebuilding or removing build/ never touches a learner.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { printf '\n\033[1m[%s/3] %s\033[0m\n' "$1" "$2"; }
started=$SECONDS

step 1 "Checking the Debian packages Skolitor needs"
bash scripts/deps.sh run

step 2 "Building the program, its skin, pictures and course recordings in build/"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKOLITOR_TESTS=OFF -DSKOLITOR_BENCH=OFF >/dev/null
# Ninja's line says what is being made, how far the build is and for how long it has run.
NINJA_STATUS="[%f/%t %p, %es] " cmake --build build -j "$(nproc)"

data=${XDG_DATA_HOME:-}
[[ $data == /* ]] || data=$HOME/.local/share
home=${SKOLITOR_HOME:-$data/skolitor}
# Learners of builds from before the program kept them in the user's folder move there once,
# so that nobody is lost when build/ is removed.
if [[ -f build/app/usr_v2.t ]]; then
  if [[ -e $home/usr_v2.t ]]; then
    echo "Learners of an older build are still in build/app (usr_v2.t and the numbered folders);" \
         "$home has learners of its own, so they were not moved."
  else
    echo "Moving the learners of an older build from build/app to $home"
    mkdir -p -m 700 "$home"
    for f in build/app/usr_v2.t build/app/usr_v2.id build/app/*/; do
      f=${f%/}
      if [[ $f == */usr_v2.* || ${f##*/} =~ ^[0-9]+$ ]] && [[ -e $f ]]; then
        mv "$f" "$home/"
      fi
    done
  fi
fi

step 3 "Starting Skolitor (the build took $((SECONDS - started)) s; learners' data in $home)"
exec build/app/skolitor "$@"

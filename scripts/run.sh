#!/usr/bin/env bash
# Installs what is missing, builds an optimised Skolitor in build/, assembles the program
# folder build/app/ with the sample installation, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKOLITOR_TESTS=OFF -DSKOLITOR_BENCH=OFF
cmake --build build -j "$(nproc)"

exec build/app/skolitor "$@"

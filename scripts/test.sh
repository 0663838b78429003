#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests (with sanitizers) and runs every test,
# the real-window tests under Xvfb included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
cmake -S . -B build-test -DNOOSLE_TESTS=ON -DNOOSLE_SANITIZE=ON -DNOOSLE_BENCH=ON -DNOOSLE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-test -j"$(nproc)"
bash scripts/fuzz.sh 30
cd build-test
ctest --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while over a copy of its committed corpus.
# Usage: scripts/fuzz.sh [seconds per target]   (CI runs 30 s each; a real hunt runs 600 or more)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
if ! command -v clang++ > /dev/null; then
  echo "fuzz: clang is not installed, skipped"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DNOOSLE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
targets=$(sed -n '/^set(NOOSLE_FUZZ_TARGETS/,/)/p' tests/fuzz/CMakeLists.txt | grep -v 'set(\|)' | tr -d ' ')
for target in $targets; do
  cmake --build build-fuzz -j"$(nproc)" --target "fuzz_$target" > /dev/null
done
work=$(mktemp -d /tmp/noosle-fuzz-XXXXXX)
trap 'rm -rf "$work"' EXIT
for target in $targets; do
  mkdir -p "$work/$target"
  cp tests/fuzz/corpus/"$target"/* "$work/$target/"
  binary="$PWD/build-fuzz/tests/fuzz/fuzz_$target"
  (cd "$work" && "$binary" -max_total_time="$seconds" -rss_limit_mb=4096 "$work/$target" > "$work/$target.log" 2>&1) || {
    tail -n 40 "$work/$target.log"
    echo "fuzz $target: FAILED (the crashing input is above)"
    exit 1
  }
  echo "fuzz $target: $(grep -o 'Done [0-9]* runs' "$work/$target.log" | head -n 1) in ${seconds} s, clean"
done

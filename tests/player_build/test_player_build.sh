#!/usr/bin/env bash
# The build a player makes with scripts/play.sh (Release, nothing else asked for) prints no warning. It is built
# in a folder of its own with warnings made errors, so a warning fails it also where the folder was built
# before and the quiet files are not compiled again; CMake's own warnings are looked for in its output.
# Usage: test_player_build.sh <source folder> <build folder> <C++ compiler> [compiler launcher]
set -euo pipefail
source_dir=$1
build_dir=$2
compiler=$3
launcher=${4:-}
options=(-DCMAKE_BUILD_TYPE=Release -DNOOSLE_WERROR=ON -DCMAKE_CXX_COMPILER="$compiler")
if [[ -n "$launcher" ]]; then
  options+=(-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher")
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S "$source_dir" -B "$build_dir" "${options[@]}" > "$log" 2>&1; then
  cat "$log" >&2
  echo "FAIL: the player's build does not configure" >&2
  exit 1
fi
if grep -q "CMake Warning" "$log"; then
  cat "$log" >&2
  echo "FAIL: configuring the player's build warns" >&2
  exit 1
fi
if ! cmake --build "$build_dir" -j"$(nproc)" --target noosle > "$log" 2>&1; then
  grep -E -B2 -A12 "error:|warning:" "$log" >&2 || cat "$log" >&2
  echo "FAIL: the player's build warns or fails" >&2
  exit 1
fi
echo "the player's build prints no warning"

#!/usr/bin/env bash
# Writes every golden picture in tests/golden/ anew from the game as it is built now.
# Run it after an intended change of the look, then review the changed pictures before committing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-test}
bash "$root/scripts/install-deps.sh" test
# Configures the build itself, so a fresh checkout or a build folder made without the tests works too.
cmake -S "$root" -B "$build" -DNOOSLE_TESTS=ON > /dev/null
cmake --build "$build" -j2 --target noosle_tests
NOOSLE_UPDATE_GOLDENS=1 SDL_AUDIODRIVER=dummy "$build/tests/noosle_tests" --gtest_filter='Golden.*'
git -C "$root" status --short -- tests/golden

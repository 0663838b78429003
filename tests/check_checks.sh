#!/usr/bin/env bash
# The house checks catch what they are for: a planted include that reaches the drawing from the rules by way
# of base/, and a program-wide pointer to const, fail them; a constant pointer does not.
# Usage: check_checks.sh <src folder> <C++ compiler>
set -uo pipefail
src=$1
cxx=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
expect() {
    if ! grep -q -- "$2" "$work/out"; then
        echo "$1: the check did not say \"$2\"; it said:" >&2
        cat "$work/out" >&2
        failed=1
    fi
}

cp -r "$src" "$work/src"
printf '#pragma once\n#include "draw/font.h"\n' >"$work/src/base/planted.h"
sed -i 's#^\#include "base/word_lists.h"#&\n\#include "base/planted.h"#' "$work/src/rules/word_deck.h"
if bash "$here/check_layers.sh" "$work/src" >"$work/out" 2>&1; then
    echo "check_layers passed a rule that reaches draw/ through base/" >&2
    failed=1
fi
expect check_layers "rules/game.h: rules stands alone on rules base but reaches draw: rules/game.h -> rules/word_deck.h -> base/planted.h -> draw/font.h"

mkdir -p "$work/plant/src/platform" "$work/plant/objects/platform"
cat >"$work/plant/src/platform/planted.cpp" <<'CPP'
namespace noosle {
struct Table {
    int size;
};
const Table* chosenOne = nullptr;
const Table* const fixedOne = nullptr;
Table* const alsoFixed = nullptr;
const Table* pickTable() { return chosenOne != nullptr ? chosenOne : fixedOne != nullptr ? fixedOne : alsoFixed; }
}  // namespace noosle
CPP
"$cxx" -std=c++20 -O0 -c "$work/plant/src/platform/planted.cpp" -o "$work/plant/objects/platform/planted.cpp.o"
: >"$work/plant/allowed.txt"
if bash "$here/check_ownership.sh" "$work/plant/src" "$work/plant/objects" "$work/plant/allowed.txt" >"$work/out" 2>&1; then
    echo "check_ownership passed a program-wide pointer to const" >&2
    failed=1
fi
expect check_ownership "noosle::chosenOne is program-wide state"
if grep -q "fixedOne\|alsoFixed" "$work/out"; then
    echo "check_ownership named a constant pointer:" >&2
    cat "$work/out" >&2
    failed=1
fi
if ((failed == 0)); then
    echo "the checks catch a planted include and a planted pointer"
fi
exit $failed

#!/usr/bin/env bash
# State lives in objects that the host makes and passes on: the game's library keeps no writable object of
# its own, apart from the machine's device-level state in platform/ and the few listed in the allow-list
# (tests/ownership_allowed.txt, each with why). Anonymous and function-local statics count as much as exported
# ones: they are program-wide all the same.
# Usage: check_ownership.sh <src folder> <object folders of the game's libraries, joined by ":"> <allow-list>
set -uo pipefail
src=$1
objects=$2
allowed=$3

found=$(mktemp)
trap 'rm -f "$found"' EXIT

bash "$(dirname "$0")/library_records.sh" "$src" "$objects" >"$found" || exit 1

failed=0
while read -r file symbol; do
    if ! grep -Eq "^$(printf '%s' "$file $symbol" | sed 's/[][\.*^$()+?{}|]/\\&/g')( |$)" "$allowed"; then
        echo "$file: $symbol is program-wide state; give it an owner that is passed on (or list it, with why, in $(basename "$allowed"))" >&2
        failed=1
    fi
done <"$found"
# A line of the list that names nothing any more is stale.
while read -r file symbol _; do
    if [[ -n $file && $file != \#* ]] && ! grep -Fxq "$file $symbol" "$found"; then
        echo "$(basename "$allowed"): $file $symbol is no longer in the library; take it off the list" >&2
        failed=1
    fi
done <"$allowed"
if ((failed == 0)); then
    echo "no program-wide state beyond the allow-list: $(wc -l <"$found") objects, all listed"
fi
exit $failed

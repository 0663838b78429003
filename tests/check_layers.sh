#!/usr/bin/env bash
# The floors of src/ (docs/architecture.md): a folder includes only its own headers and those of the floors
# below it, the rules stand alone on base/, and no source file is longer than 600 lines.
# Usage: check_layers.sh [src folder]
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
maxLines=600

# Bottom up; the files directly in src/ (main.cpp) stand on top of all.
floors=(base platform draw sound files rules widgets screens shell)
# Floors that stand alone: they include only the folders named here, whatever lies below them. The game's
# rules are one value changed by moves, and reach nothing but themselves and base/.
declare -A only=([base]="base" [rules]="rules base")

declare -A rank
for i in "${!floors[@]}"; do
    rank[${floors[$i]}]=$i
done
top=${#floors[@]}

failed=0
fail() {
    echo "$1" >&2
    failed=1
}

floorOf() {
    local path=$1
    if [[ $path == */* ]]; then
        echo "${path%%/*}"
    else
        echo "."
    fi
}

rankOf() {
    if [[ $1 == "." ]]; then
        echo "$top"
    else
        echo "${rank[$1]:-}"
    fi
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    lines=$(wc -l <"$file")
    if ((lines > maxLines)); then
        fail "$rel: $lines lines, more than $maxLines"
    fi
    from=$(floorOf "$rel")
    fromRank=$(rankOf "$from")
    if [[ -z $fromRank ]]; then
        fail "$rel: the folder $from is no floor; add it to check_layers.sh and docs/architecture.md"
        continue
    fi
    while IFS= read -r included; do
        to=$(floorOf "$included")
        toRank=$(rankOf "$to")
        if [[ -z $toRank || $to == "." ]]; then
            fail "$rel: includes \"$included\" from no floor"
            continue
        fi
        echo "$from $to" >>"$edges"
        if ((toRank > fromRank)); then
            fail "$rel: $from includes \"$included\" from the floor above, $to"
        fi
        if [[ -n ${only[$from]:-} && " ${only[$from]} " != *" $to "* ]]; then
            fail "$rel: $from stands alone on ${only[$from]} and must not include $to (\"$included\")"
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

# The floors that stand alone are followed through every include, so that what a file reaches by way of
# another shows with the path it takes. Includes are taken relative to src/, as the build does.
declare -A includesOf
while IFS= read -r -d '' file; do
    rel=${file#"$src"/}
    includesOf[$rel]=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" | tr '\n' ' ')
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
for start in "${!includesOf[@]}"; do
    from=$(floorOf "$start")
    [[ -n ${only[$from]:-} ]] || continue
    declare -A seen=()
    queue=("$start")
    declare -A via=([$start]="$start")
    while ((${#queue[@]} > 0)); do
        current=${queue[0]}
        queue=("${queue[@]:1}")
        for next in ${includesOf[$current]:-}; do
            [[ -n ${seen[$next]:-} ]] && continue
            seen[$next]=1
            via[$next]="${via[$current]} -> $next"
            to=$(floorOf "$next")
            if [[ " ${only[$from]} " != *" $to "* ]]; then
                fail "$start: $from stands alone on ${only[$from]} but reaches $to: ${via[$next]}"
                continue
            fi
            queue+=("$next")
        done
    done
    unset seen via
done

# The order above already rules a cycle out; tsort says so independently of it.
if ! sort -u "$edges" | tsort >/dev/null 2>"$edges.loop"; then
    fail "the folders include each other in a cycle: $(cat "$edges.loop")"
fi
rm -f "$edges.loop"

if ((failed == 0)); then
    echo "floors hold: $(sort -u "$edges" | awk '$1 != $2' | wc -l) links between folders, none upward, no cycle"
fi
exit "$failed"

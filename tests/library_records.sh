#!/usr/bin/env bash
# The writable objects the game's library defines, as its compiled objects name them (nm): one line
# "<source under src/> <symbol>" each, anonymous and function-local ones included. Constants built at
# start-up lie among the writable objects too and are left out by their declaration. Shared by
# check_ownership.sh and check_resets.sh.
# Usage: library_records.sh <src folder> <object folders of the game's libraries (each mirrors src/), joined by ":">
set -uo pipefail
src=$1
IFS=: read -r -a folders <<<"$2"

# True when a declaration makes the object itself constant: constexpr, or a const that is not only what a
# pointer or reference points at ("const T* p" is a writable pointer, "const T* const p" is not).
declaredConstant() {
    local name=$1 declaration before
    shift
    while IFS= read -r declaration; do
        before=${declaration%"$name"*}
        if [[ $before == *=* ]]; then
            continue  # the name is read in an initialiser, not declared
        fi
        if [[ $before =~ (^|[^A-Za-z_])constexpr([^A-Za-z0-9_]|$) ]]; then
            return 0
        fi
        before=${before##*[*&]}
        if [[ $before =~ (^|[^A-Za-z_])const([^A-Za-z0-9_]|$) ]]; then
            return 0
        fi
    done < <(grep -Eoh "\b(const|constexpr)\b[^;()]*\b$name\b *(=|;|\{|\[)" "$@")
    return 1
}

for objects in "${folders[@]}"; do
    if [[ -z $(find "$objects" -name '*.cpp.o' -print -quit) ]]; then
        echo "no objects under $objects" >&2
        exit 1
    fi
done
for objects in "${folders[@]}"; do
    while IFS= read -r -d '' object; do
        rel=${object#"$objects"/}
        source=$src/${rel%.o}
        if [[ ! -f $source ]]; then
            continue  # left from a source that is gone
        fi
        nm -C --defined-only "$object" | awk '$2 ~ /^[bBdDu]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
            grep '^noosle::' | grep -v 'guard variable' | sed 's/\[abi:cxx11\]//g; s/(anonymous namespace):://' |
            while IFS= read -r symbol; do
                name=${symbol##*::}
                if declaredConstant "$name" "$source" "$src"/*/*.h; then
                    continue
                fi
                echo "${rel%.o} $symbol"
            done
    done < <(find "$objects" -name '*.cpp.o' -print0)
done | sort -u
exit 0  # an object that defines none is no failure (its grep found nothing)

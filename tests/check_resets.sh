#!/usr/bin/env bash
# The machine's device-level state (the only program-wide records left; tests/check_ownership.sh holds the game
# to that) is reset by resetPlatformFloor, so that a test that draws without a program starts on a fresh
# machine. The records are the game library's writable objects, as its compiled objects name them (nm); a
# record is reset when a function reached from resetPlatformFloor names it in the record's own floor. The walk
# follows every function whose name starts with "reset", and within a file the helpers and tables such a
# function names. A record that belongs to the host rather than to the machine (the backend, the media device
# installed into the program) says so beside its definition with "outlives resetPlatformFloor".
# Usage: check_resets.sh <src folder> <object folders of the game's libraries, joined by ":">
set -uo pipefail
src=$1
objects=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The writable objects each floor defines: "floor name file"; the host's own records say so and are left out.
bash "$(dirname "$0")/library_records.sh" "$src" "$objects" >"$work/library" || exit 1
while read -r file symbol; do
    name=${symbol##*::}
    if grep -Eq "\b$name\b[^;]*;.*outlives resetPlatformFloor" "$src/$file"; then
        continue
    fi
    echo "${file%%/*} $name $file"
done <"$work/library" >"$work/records"
if [[ ! -s $work/records ]]; then
    echo "no records found in the objects under $objects" >&2
    exit 1
fi
sort -u "$work/records" -o "$work/records"

# The top-level pieces of every source file: "file<TAB>name<TAB>header<TAB>identifiers of the piece".
for file in "$src"/*/*.cpp; do
    awk -v file="${file#"$src"/}" '
        function flush() {
            if (name != "") { printf "%s\t%s\t%s\t%s\n", file, name, header, body }
        }
        /^[A-Za-z_]/ && !/^(namespace|using|template|enum|struct|class|extern|static_assert)\b/ {
            flush()
            header = $0
            sub(/[([={;].*/, "", header)
            name = header
            sub(/.*[^A-Za-z0-9_]/, "", name)
            body = ""
        }
        /^}/ { next }
        {
            line = $0
            sub(/\/\/.*/, "", line)
            gsub(/[^A-Za-z0-9_]+/, " ", line)
            body = body " " line
        }
        END { flush() }
    ' "$file"
done >"$work/pieces"

awk -F '\t' '
    FNR == NR { split($0, rec, " "); recFloor[NR] = rec[1]; recName[NR] = rec[2]; recFile[NR] = rec[3]; records = NR; next }
    { n = ++pieces; file[n] = $1; name[n] = $2; header[n] = " " $3 " "; body[n] = $4 " "; byName[$2] = byName[$2] " " n }
    END {
        queue = "resetPlatformFloor"
        while (queue != "") {
            split(queue, names, " ")
            queue = ""
            for (i in names) {
                if (names[i] in seenName) { continue }
                seenName[names[i]] = 1
                k = split(byName[names[i]], hits, " ")
                for (h = 1; h <= k; ++h) {
                    p = hits[h]
                    if (p in reached) { continue }
                    reached[p] = 1
                    m = split(body[p], words, " ")
                    for (w = 1; w <= m; ++w) {
                        if (words[w] ~ /^reset/) { queue = queue " " words[w]; continue }
                        l = split(byName[words[w]], same, " ")
                        for (s = 1; s <= l; ++s) {
                            if (file[same[s]] == file[p] && !(same[s] in reached)) { queue = queue " " words[w] }
                        }
                    }
                }
            }
        }
        failed = 0
        for (r = 1; r <= records; ++r) {
            covered = 0
            for (p in reached) {
                f = file[p]; sub(/\/.*/, "", f)
                if (f != recFloor[r] || index(header[p], recName[r]) > 0) { continue }
                if (index(" " body[p], " " recName[r] " ") > 0) { covered = 1; break }
            }
            if (!covered) {
                printf "%s: the record %s is not reset by its floor (no reset reached from resetPlatformFloor names it)\n", recFile[r], recName[r] > "/dev/stderr"
                failed = 1
            }
        }
        if (!failed) { printf "every program-wide record is reset: %d records\n", records }
        exit failed
    }
' "$work/records" "$work/pieces"

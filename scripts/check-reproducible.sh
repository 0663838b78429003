#!/usr/bin/env bash
# Builds the packages twice with scripts/package.sh, from clean copies in folders of different depth, with
# another time zone, locale and umask the second time, and compares the .deb files byte for byte. The first
# build stays in dist/ (or the folder given). Exits non-zero when any file differs.
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-dist}
second=$(mktemp -d /tmp/noosle-second-XXXXXX)
trap 'rm -rf "$second"' EXIT
bash scripts/package.sh "$first" > /dev/null
(umask 002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 NOOSLE_BUILD_DEPTH=3 bash scripts/package.sh "$second") > /dev/null
# Where two packages differ: diffoscope where it is installed, else their members, file lists and contents.
explain() {
  if command -v diffoscope > /dev/null; then
    diffoscope --text - "$1" "$2" | head -n 80 || true
    return
  fi
  local there="$second/explain" side deb
  for side in a b; do
    deb=$(realpath "$([[ $side == a ]] && echo "$1" || echo "$2")")
    mkdir -p "$there/$side/data" "$there/$side/control"
    (cd "$there/$side" && ar x "$deb")
    tar -tv --full-time -f "$there/$side"/data.tar.* > "$there/$side/list"
    tar -xf "$there/$side"/data.tar.* -C "$there/$side/data"
    tar -xf "$there/$side"/control.tar.* -C "$there/$side/control"
  done
  (cd "$there" && for member in a/*.tar.* a/debian-binary; do cmp "$member" "b/${member#a/}" || true; done)
  diff "$there/a/list" "$there/b/list" | head -n 20 || true
  diff -r "$there/a/control" "$there/b/control" | head -n 20 || true
  diff -rq "$there/a/data" "$there/b/data" | head -n 20 || true
}

status=0
for deb in "$first"/*.deb; do
  other="$second/$(basename "$deb")"
  if cmp -s "$deb" "$other"; then
    echo "identical: $(basename "$deb") $(sha256sum < "$deb" | cut -c1-16)"
  else
    status=1
    echo "DIFFERENT: $(basename "$deb")" >&2
    explain "$deb" "$other" >&2
  fi
done
[[ $(ls "$first"/*.deb | wc -l) == $(ls "$second"/*.deb | wc -l) ]] || { echo "the builds made different packages" >&2; status=1; }
exit $status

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
status=0
for deb in "$first"/*.deb; do
  other="$second/$(basename "$deb")"
  if cmp -s "$deb" "$other"; then
    echo "identical: $(basename "$deb") $(sha256sum < "$deb" | cut -c1-16)"
  else
    status=1
    echo "DIFFERENT: $(basename "$deb")" >&2
    if command -v diffoscope > /dev/null; then
      diffoscope --text - "$deb" "$other" | head -n 80 >&2 || true
    fi
  fi
done
[[ $(ls "$first"/*.deb | wc -l) == $(ls "$second"/*.deb | wc -l) ]] || { echo "the builds made different packages" >&2; status=1; }
exit $status

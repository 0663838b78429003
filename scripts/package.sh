#!/usr/bin/env bash
# Installs what is missing and builds the Debian source and binary packages with dpkg-buildpackage, from a
# clean copy of the sources in a folder of its own: dist/ (or the folder given) then holds noosle_<version>.dsc
# and .tar.xz, noosle_<version>_<arch>.deb with its -dbgsym, the .buildinfo and the .changes.
# NOOSLE_BUILD_DEPTH=n builds n folders deeper, so that two builds can be compared from different paths.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
out=$(mkdir -p "${1:-dist}" && cd "${1:-dist}" && pwd)
version=$(dpkg-parsechangelog -S Version)
work=$(mktemp -d /tmp/noosle-build-XXXXXX)
trap 'rm -rf "$work"' EXIT
base=$work
for ((level = 0; level < ${NOOSLE_BUILD_DEPTH:-0}; level++)); do base="$base/deeper"; done
copy="$base/noosle-$version"
mkdir -p "$copy"

# The copy holds the files git tracks and the new ones it does not ignore, as they stand now (outside a git
# checkout: everything but the build folders and dist/), so no build output of the worktree gets in.
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      if [[ -e "$file" || -L "$file" ]]; then printf '%s\0' "$file"; fi
    done | tar --null -T - -cf - | tar -xf - -C "$copy"
else
  tar --exclude='./build*' --exclude=./dist --exclude=./captures -cf - . | tar -xf - -C "$copy"
fi

(cd "$copy" && dpkg-buildpackage -us -uc -j"$(nproc)") > "$work/build.log" 2>&1 ||
  { tail -n 60 "$work/build.log" >&2; echo "dpkg-buildpackage failed" >&2; exit 1; }
rm -f "$out"/noosle_* "$out"/noosle-dbgsym_*
mv "$base"/noosle_* "$base"/noosle-dbgsym_* "$out"/
cp "$work/build.log" "$out/build.log"
ls "$out"/noosle_*.deb

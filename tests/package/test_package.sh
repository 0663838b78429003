#!/usr/bin/env bash
# The Debian packages from end to end: built twice from clean copies (byte-identical), checked as Debian's
# tools do, installed and played by autopkgtest as an ordinary player under Xvfb, purged, and nothing left.
set -euo pipefail
SOURCE_DIR=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
SKIP=77

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: the package test installs and purges a system package and must run as root"
  exit $SKIP
fi

WORK=$(mktemp -d /tmp/noosle-package-XXXXXX)
cleanup() {
  if dpkg -s noosle > /dev/null 2>&1; then
    apt-get purge -y -qq -o DPkg::Lock::Timeout=300 noosle > /dev/null 2>&1 || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300 "$@"; }

# Every path under /usr, for the comparison after the purge.
usr_files() { find /usr -xdev | LC_ALL=C sort; }

step "building the packages twice, from clean copies in different folders"
if dpkg -s noosle > /dev/null 2>&1; then
  fail "noosle is already installed here; purge it first so the test can see what the package leaves"
fi
DIST="$WORK/dist"
bash "$SOURCE_DIR/scripts/check-reproducible.sh" "$DIST" > "$WORK/build.log" 2>&1 ||
  { cat "$WORK/build.log" >&2; fail "the two builds differ, or one failed"; }
cat "$WORK/build.log"
VERSION=$(dpkg-parsechangelog -l "$SOURCE_DIR/debian/changelog" -S Version)
ARCH=$(dpkg --print-architecture)
DEB="$DIST/noosle_${VERSION}_${ARCH}.deb"
CHANGES="$DIST/noosle_${VERSION}_${ARCH}.changes"
DSC="$DIST/noosle_${VERSION}.dsc"
for file in "$DEB" "$CHANGES" "$DSC" "$DIST/noosle-dbgsym_${VERSION}_${ARCH}.deb"; do
  [[ -f "$file" ]] || fail "dpkg-buildpackage made no $(basename "$file")"
done
dpkg-deb -f "$DEB" Depends | grep -q "libsdl2-2.0-0" || fail "no dependency on SDL2 found by dpkg-shlibdeps"
[[ "$(dpkg-deb -f "$DEB" Recommends)" == "zenity | kdialog" ]] || fail "Recommends: $(dpkg-deb -f "$DEB" Recommends)"
[[ "$(dpkg-deb -f "$DEB" Section)" == games ]] || fail "Section: $(dpkg-deb -f "$DEB" Section)"
# Debian's hardening flags leave no compiler warning.
grep -E "warning:|CMake Warning" "$DIST/build.log" && fail "the package build warns"

step "lintian"
# Every tag counts, down to the pedantic, info and experimental ones; what is overridden says why in
# debian/*lintian-overrides.
lintian --pedantic -I -E "$CHANGES" 2>&1 | grep -v "running with root privileges" > "$WORK/lintian.log" || true
cat "$WORK/lintian.log"
grep -qE "^[EWIPX]: " "$WORK/lintian.log" && fail "lintian finds the tags above"

step "checking the contents"
TREE="$WORK/tree"
dpkg-deb -x "$DEB" "$TREE"
dpkg-deb -x "$DIST/noosle-dbgsym_${VERSION}_${ARCH}.deb" "$WORK/dbgsym"
# The games layout: the program itself in /usr/games, its data in /usr/share/games/noosle, nothing in /usr/lib.
[[ -f "$TREE/usr/games/noosle" && ! -L "$TREE/usr/games/noosle" ]] || fail "/usr/games/noosle is not the program"
file -b "$TREE/usr/games/noosle" | grep -q "ELF.*pie executable" || fail "/usr/games/noosle: $(file -b "$TREE/usr/games/noosle")"
for data in data/img/bg.bmp data/img/gm11.bmp data/font/comic.vxfnt data/font/comic_bold.vxfnt data/snd/pressdown.wav \
            Begriffe/Begriffe.txt; do
  cmp -s "$TREE/usr/share/games/noosle/$data" "$SOURCE_DIR/runtime/$data" || fail "/usr/share/games/noosle/$data"
done
[[ ! -e "$TREE/usr/lib" ]] || fail "the package puts files in /usr/lib: $(find "$TREE/usr/lib" -type f)"
# No build folder reaches the program, its debugging symbols or any other file.
built_in=$(grep -rl --binary-files=text -e /tmp/noosle-build- "$TREE" "$WORK/dbgsym" || true)
[[ -z "$built_in" ]] || fail "a build path in: $built_in"
desktop-file-validate "$TREE/usr/share/applications/noosle.desktop" || fail "desktop-file-validate"
metainfo=("$TREE"/usr/share/metainfo/*.metainfo.xml)
[[ -f "${metainfo[0]}" ]] || fail "no AppStream metadata in /usr/share/metainfo"
# The tree form runs the same checks on the metadata and also finds the menu entry it names.
appstreamcli validate-tree --no-net "$TREE" || fail "appstreamcli validate"
# One version everywhere: the package, the newest changelog entry, the newest AppStream release, the manual.
changelog_version=$(zcat "$TREE/usr/share/doc/noosle/changelog.gz" | sed -n '1s/^noosle (\([^)]*\)).*/\1/p')
[[ "$changelog_version" == "$VERSION" ]] || fail "changelog says $changelog_version, the package $VERSION"
grep -q "<release version=\"$VERSION\"" "${metainfo[0]}" || fail "no AppStream release $VERSION"
zcat "$TREE/usr/share/man/man6/noosle.6.gz" | sed -n 1p | grep -qF "\"Noosle $VERSION\"" || fail "the manual page is not of $VERSION"
man_warnings=$(MANWIDTH=80 man --warnings -l "$TREE/usr/share/man/man6/noosle.6.gz" 2>&1 > /dev/null || true)
[[ -z "$man_warnings" ]] || fail "the manual page does not format cleanly: $man_warnings"
for size in 16 22 24 32 48 64 128 256; do
  icon="$TREE/usr/share/icons/hicolor/${size}x${size}/apps/noosle.png"
  [[ "$(identify -format '%wx%h' "$icon" 2> /dev/null)" == "${size}x${size}" ]] || fail "icon $size missing or of a wrong size"
done

step "autopkgtest: installing with apt and playing as an ordinary player"
usr_files > "$WORK/usr.before"
code=0
autopkgtest --output-dir "$WORK/autopkgtest" "$DSC" "$DEB" -- null > "$WORK/autopkgtest.log" 2>&1 || code=$?
((code == 0)) || { cat "$WORK/autopkgtest.log" >&2; fail "autopkgtest ended with code $code"; }
grep -E "^play-installed +PASS" "$WORK/autopkgtest.log" || { cat "$WORK/autopkgtest.log" >&2; fail "play-installed did not pass"; }
dpkg -s noosle > /dev/null 2>&1 || fail "autopkgtest did not install noosle"
dpkg -L noosle | LC_ALL=C sort > "$WORK/owned"

step "purging"
apt_get purge noosle > "$WORK/apt-purge.log" 2>&1 || { cat "$WORK/apt-purge.log" >&2; fail "apt-get purge"; }
if dpkg -s noosle > /dev/null 2>&1 || dpkg -L noosle > /dev/null 2>&1; then
  fail "dpkg still knows noosle after the purge"
fi
usr_files > "$WORK/usr.after"
# Whatever is new under /usr must belong to some other package (other work may install packages meanwhile);
# the caches that the icon and desktop triggers keep are the system's, not ours.
leftovers=()
while IFS= read -r path; do
  case "$path" in
    */icon-theme.cache | */mimeinfo.cache) continue ;;
  esac
  dpkg -S "$path" > /dev/null 2>&1 || leftovers+=("$path")
done < <(LC_ALL=C comm -13 "$WORK/usr.before" "$WORK/usr.after")
((${#leftovers[@]} == 0)) || fail "left behind after the purge: ${leftovers[*]}"
# A folder the package shared with the system (/usr/share/man/man6, ...) stays; anything else of ours must go.
while IFS= read -r path; do
  [[ "$path" == /usr/* ]] || continue
  if [[ -d "$path" && ! -L "$path" ]] && grep -qxF "$path" "$WORK/usr.before"; then
    continue
  fi
  if [[ -e "$path" || -L "$path" ]]; then
    fail "$path of the package is still there"
  fi
done < "$WORK/owned"
echo "PASS: built twice alike, checked, installed and played by autopkgtest, purged without leftovers"

#!/usr/bin/env bash
# The .deb from end to end: build it, check it as Debian's tools do, install it with apt, play it from the
# PATH as an ordinary player under Xvfb, purge it and look for anything left behind.
set -euo pipefail
SOURCE_DIR=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
PLAYER=noosle-player
SKIP=77

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: the package test installs and purges a system package and must run as root"
  exit $SKIP
fi

WORK=$(mktemp -d /tmp/noosle-package-XXXXXX)
XVFB_PID=""
GAME_PID=""
cleanup() {
  [[ -n "$GAME_PID" ]] && kill "$GAME_PID" 2> /dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2> /dev/null || true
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

step "building the package"
if dpkg -s noosle > /dev/null 2>&1; then
  fail "noosle is already installed here; purge it first so the test can see what the package leaves"
fi
bash "$SOURCE_DIR/scripts/package.sh" > "$WORK/package.log" 2>&1 || { cat "$WORK/package.log" >&2; fail "package.sh failed"; }
debs=("$SOURCE_DIR"/dist/noosle_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected exactly one dist/noosle_*.deb, found: ${debs[*]}"
DEB=${debs[0]}
VERSION=$(dpkg-deb -f "$DEB" Version)
[[ "$(basename "$DEB")" == "noosle_${VERSION}_$(dpkg --print-architecture).deb" ]] || fail "file name $(basename "$DEB")"
dpkg-deb -f "$DEB" Depends | grep -q "libsdl2-2.0-0" || fail "no dependency on SDL2 found by dpkg-shlibdeps"
[[ "$(dpkg-deb -f "$DEB" Recommends)" == "zenity | kdialog" ]] || fail "Recommends: $(dpkg-deb -f "$DEB" Recommends)"

step "lintian"
lintian_code=0
lintian --fail-on error "$DEB" > "$WORK/lintian.log" 2>&1 || lintian_code=$?
grep -v "running with root privileges" "$WORK/lintian.log" || true
((lintian_code == 0)) || fail "lintian reports errors"

step "checking the contents"
TREE="$WORK/tree"
dpkg-deb -x "$DEB" "$TREE"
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
gzip -t "$TREE/usr/share/man/man6/noosle.6.gz" || fail "manual page not gzip"
man_warnings=$(MANWIDTH=80 man --warnings -l "$TREE/usr/share/man/man6/noosle.6.gz" 2>&1 > /dev/null || true)
[[ -z "$man_warnings" ]] || fail "the manual page does not format cleanly: $man_warnings"
for size in 16 22 24 32 48 64 128 256; do
  icon="$TREE/usr/share/icons/hicolor/${size}x${size}/apps/noosle.png"
  [[ "$(identify -format '%wx%h' "$icon" 2> /dev/null)" == "${size}x${size}" ]] || fail "icon $size missing or of a wrong size"
done

step "installing with apt"
usr_files > "$WORK/usr.before"
apt_get install "$DEB" > "$WORK/apt-install.log" 2>&1 || { cat "$WORK/apt-install.log" >&2; fail "apt-get install"; }
dpkg -L noosle | LC_ALL=C sort > "$WORK/owned"
[[ -x /usr/games/noosle ]] || fail "/usr/games/noosle is not there"
touch "$WORK/installed-at"
sleep 1

step "playing as $PLAYER"
id "$PLAYER" > /dev/null 2>&1 || useradd --create-home --shell /bin/bash "$PLAYER"
player_home=$(getent passwd "$PLAYER" | cut -d: -f6)
runuser -u "$PLAYER" -- rm -rf "$player_home/.local/share/noosle"
numfile="$WORK/display"
: > "$numfile"
# The server picks a free display itself, so parallel runs never meet on one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$numfile" > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  if [[ -s "$numfile" ]]; then
    export DISPLAY=":$(tr -d '[:space:]' < "$numfile")"
    xdpyinfo > /dev/null 2>&1 && break
  fi
  sleep 0.1
done
xdpyinfo > /dev/null 2>&1 || XVFB_PID=""
[[ -n "$XVFB_PID" ]] || fail "no X server could be started"
# A login shell, so the player's PATH is what the system gives a player, and the game is found on it.
runuser -l "$PLAYER" -c "export DISPLAY=$DISPLAY SDL_AUDIODRIVER=dummy; command -v noosle; exec noosle" \
  > "$WORK/game.log" 2>&1 &
GAME_PID=$!
window=$(timeout 20 xdotool search --sync --name '^Noosle$' | head -n 1) || { cat "$WORK/game.log" >&2; fail "the window did not appear"; }
[[ "$(head -n 1 "$WORK/game.log")" == "/usr/games/noosle" ]] || fail "noosle found on the PATH as: $(head -n 1 "$WORK/game.log")"
xwininfo -id "$window" | grep -q "Map State: IsViewable" || fail "the window is not shown"
# The desktop ties the window to the menu entry noosle.desktop (its icon in the dock) by this class.
xprop -id "$window" WM_CLASS | grep -qF '= "noosle", "noosle"' || fail "window class: $(xprop -id "$window" WM_CLASS)"
# Found through the link on the PATH, the game must still find its pictures beside the real program: the
# menu on its background shows thousands of colours, a page without them a handful.
sleep 1.5
import -window "$window" "$WORK/menu.png" || fail "no screenshot"
colours=$(identify -format '%k' "$WORK/menu.png")
((colours > 500)) || fail "the game shows no pictures ($colours colours): it did not find its data"
xdotool windowfocus "$window"
xdotool key Escape
for _ in $(seq 100); do
  kill -0 "$GAME_PID" 2> /dev/null || break
  sleep 0.1
done
kill -0 "$GAME_PID" 2> /dev/null && fail "Escape did not end the game"
code=0
wait "$GAME_PID" || code=$?
GAME_PID=""
[[ $code -eq 0 ]] || { cat "$WORK/game.log" >&2; fail "the game ended with code $code"; }

for file in settings.dat score.dat; do
  path="$player_home/.local/share/noosle/$file"
  [[ -f "$path" ]] || fail "$path was not written"
  [[ "$(stat -c %U "$path")" == "$PLAYER" ]] || fail "$path does not belong to the player"
done
written=$(find /usr/lib/noosle -newer "$WORK/installed-at")
[[ -z "$written" ]] || fail "the game wrote into the installed tree: $written"
dpkg --verify noosle || fail "installed files were changed"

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
echo "PASS: built, checked, installed, played as $PLAYER, purged without leftovers"

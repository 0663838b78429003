# Shared steps of the real-window tests: a private X server, a private copy of the game, and helpers.
set -euo pipefail

GAME_BINARY=$1
BUILD_DIR=$(cd "$(dirname "$GAME_BINARY")" && pwd)
ARTIFACTS="$BUILD_DIR/captures/realwindow"
mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d /tmp/noosle-window-XXXXXX)
XVFB_PID=""
GAME_PID=""

cleanup() {
  [[ -n "$GAME_PID" ]] && kill "$GAME_PID" 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_x() {
  for n in $(seq 91 140); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
      Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 50); do
        xdpyinfo > /dev/null 2>&1 && return 0
        sleep 0.1
      done
    fi
  done
  fail "no X server could be started"
}

# A private copy of the game with its runtime tree; "nodata" leaves data/ out.
install_game() {
  local dest="$WORK/game"
  rm -rf "$dest"
  mkdir -p "$dest"
  cp "$GAME_BINARY" "$dest/"
  cp -r "$BUILD_DIR/Begriffe" "$dest/"
  if [[ "${1:-}" != "nodata" ]]; then
    cp -r "$BUILD_DIR/data" "$dest/"
    rm -f "$dest/data/settings.dat" "$dest/data/score.dat"
  fi
  echo "$dest"
}

start_game() {
  local dir=$1
  LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0" \
    SDL_AUDIODRIVER=dummy "$dir/noosle" > "$WORK/game.log" 2>&1 &
  GAME_PID=$!
  WINDOW=$(timeout 20 xdotool search --sync --name '^Noosle$' | head -n 1) || fail "the window did not appear"
  xdotool windowfocus "$WINDOW"  # no window manager here: keys go to the focused window
  sleep 1.5  # let the menu fly in
}

# Waits for the game to end and checks its exit code.
expect_exit() {
  local want=$1 code=0
  for _ in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
  wait "$GAME_PID" || code=$?
  GAME_PID=""
  [[ "$code" == "$want" ]] || { cat "$WORK/game.log" >&2; fail "exit code $code, wanted $want"; }
}

screenshot() {
  local name=$1
  import -window "$WINDOW" "$ARTIFACTS/$name.png" || fail "no screenshot"
  echo "$ARTIFACTS/$name.png"
}

# Window coordinates of a page position (the window is 640 x 480 at its start).
click_at() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

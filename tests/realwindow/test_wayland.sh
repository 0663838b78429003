#!/usr/bin/env bash
# The game natively on Wayland: weston, a real compositor, runs nested in a private Xvfb with its kiosk shell
# on an output of exactly the page's size, and the game is started with SDL_VIDEODRIVER=wayland and no X
# display. Weston's own X window then shows the page pixel for pixel: the main menu as in its golden picture,
# then, after a Tab sent through weston, the focus frame on the first button; Escape ends the game.
source "$(dirname "$0")/lib.sh"
command -v weston > /dev/null || fail "weston is missing (scripts/install-deps.sh test)"

start_xvfb 1024x768
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="noosle-wayland-$$"
weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --width=640 --height=480 \
  --socket="$socket" --idle-time=0 > "$WORK/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill "$WESTON_PID" 2> /dev/null || true; cleanup' EXIT
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
  kill -0 "$WESTON_PID" 2> /dev/null || { cat "$WORK/weston.log" >&2; fail "weston did not start"; }
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "weston opened no socket"
WINDOW=$(timeout 20 xdotool search --sync --classname '^weston' | head -n 1) || fail "weston's window did not appear"
xdotool windowfocus "$WINDOW"  # no window manager here: keys go to the focused window, weston passes them on
# Weston draws its own pointer into its output: it rests in the page's bottom-right corner, where nothing
# reacts, and that corner is left out of the comparisons.
pointer_away() { xdotool mousemove --window "$WINDOW" 636 476; }
export GOLDEN_MASK="rectangle 600,440 639,479"

game=$(install_game)
# The leak check stays with the X11 tests: the Wayland and GL libraries, loaded and unloaded again at run time,
# leave allocations whose callers no suppression can name.
env -u DISPLAY WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland SDL_AUDIODRIVER=dummy NOOSLE_STILL_PANELS=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  ${GAME_LAUNCHER:-} "$game/noosle" > "$WORK/game.log" 2>&1 &
GAME_PID=$!

expect_golden main_menu
xdotool key Tab
expect_golden main_menu_focus
xdotool key Escape
expect_exit 0
echo "wayland: the page shows and keys arrive"

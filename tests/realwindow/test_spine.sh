#!/usr/bin/env bash
# The game opens its window, draws, and ends with exit code 0 on Escape, on the window's close button,
# and without its data folder.
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW="$BUILD_DIR/tests/close_window"

start_x

game=$(install_game)
start_game "$game"
geometry=$(xdotool getwindowgeometry "$WINDOW" | grep Geometry)
[[ "$geometry" == *"640x480"* ]] || fail "window is not 640x480: $geometry"
wait_main_menu
expect_golden main_menu
xdotool key Escape
expect_exit 0

start_game "$game"
click_at 320 240
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0

game=$(install_game nodata)
start_game "$game"
expect_golden main_menu_without_data
xdotool key Escape
expect_exit 0
echo "real window: all passed"

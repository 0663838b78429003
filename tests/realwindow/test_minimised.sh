#!/usr/bin/env bash
# A minimised window under a window manager: the game goes on without drawing, shows its page whole and
# exact when it is restored and still takes clicks; the window's close button, pressed while it is minimised,
# still ends the game with exit code 0.
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW="$BUILD_DIR/tests/close_window"
start_x
start_wm
game=$(install_game)
start_game "$game"
wait_main_menu

minimise() {
  xdotool windowminimize --sync "$WINDOW"
  for _ in $(seq 100); do
    xwininfo -id "$WINDOW" | grep -q IsUnMapped && return 0
    sleep 0.05
  done
  fail "the window was not minimised"
}

# Away from the main menu into the options while hidden from the player: the frames go on (the screen's
# flight runs its course), and the first frame back shows where they got to.
click_widget 240 240  # "Optionen"
# Minimised once the menu flies out, so the click was read: a window losing the focus drops a press not
# yet read.
wait_widget_gone 240 200
minimise
sleep 2
expect_running "while minimised"
xdotool windowactivate --sync "$WINDOW"
wait_options_menu
expect_golden options_menu

click_widget 320 380  # "Zurück", taken as before
wait_main_menu
expect_golden main_menu

# Closed while nobody sees it: the close reaches the game within its shared sleeps.
minimise
sleep 1
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0
echo "minimised: all passed"

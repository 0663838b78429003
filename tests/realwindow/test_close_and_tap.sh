#!/usr/bin/env bash
# A touchpad tap (press and release at once, within one frame) still chooses a menu button; the window's close
# button in the middle of a game ends the program with exit code 0.
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW="$BUILD_DIR/tests/close_window"
start_x
game=$(install_game)
write_setup "$game" 2
start_game "$game"
wait_main_menu

tap_at() {
  xdotool mousemove --window "$WINDOW" "$1" "$2"
  xdotool click 1  # press and release back to back, as a tap on a touchpad sends them
  pointer_away
}
tap_at 315 254  # "Optionen"
wait_options_menu
expect_golden options_menu
tap_at 395 394  # "Zurück"
wait_main_menu

click_widget 240 200  # "Spiel Starten"
wait_play_screen
expect_golden play_screen_start
type_text a
wait_letter_used a
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0
echo "close and tap: all passed"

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
  sleep 0.2
  xdotool click 1  # press and release back to back, as a tap on a touchpad sends them
  sleep 0.1
  pointer_away
}
tap_at 315 254  # "Optionen"
wait_options_menu
compare_reference options_menu "$(screenshot tap_01_options_menu)"
tap_at 395 394  # "Zurück"
wait_main_menu

click_widget 240 200  # "Spiel Starten"
wait_play_screen
type_text a
sleep 0.3
screenshot close_01_in_game > /dev/null
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0
echo "close and tap: all passed"

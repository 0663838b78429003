#!/usr/bin/env bash
# A whole "Just For Fun" game in the real window: a word solved, a word lost, the lost-word dialog returns to the
# main menu at once, and the highscore button refuses clicks in this mode.
source "$(dirname "$0")/lib.sh"
start_x
game=$(install_game)
write_setup "$game" 1
start_game "$game"
wait_main_menu
play_first_word
miss_eleven
wait_dialog
expect_golden dialog_lost
click_dialog_button  # "Jaja..."
wait_main_menu
expect_golden main_menu
[[ ! -e "$game/data/score.dat" ]] || [[ "$(cat "$game/data/score.dat")" != *'",6'* ]] ||
  fail "a game without a table entered one"

# The game reads clicks in order: had "Highscore" been taken, "Optionen" would fall into its flight.
click_widget 240 320  # "Highscore" is inactive in this mode
click_widget 240 240  # "Optionen"
wait_options_menu
click_widget 320 380  # "Zurück"
wait_main_menu
expect_golden main_menu
xdotool key Escape
expect_exit 0
echo "just for fun: all passed"

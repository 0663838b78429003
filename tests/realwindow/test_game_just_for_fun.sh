#!/usr/bin/env bash
# A whole "Just For Fun" game in the real window: a word solved, a word lost, the lost-word dialog returns to the
# main menu at once, and the highscore button refuses clicks in this mode.
source "$(dirname "$0")/lib.sh"
start_x
game=$(install_game)
write_setup "$game" 1
start_game "$game"
wait_main_menu
click_widget 240 200  # "Spiel Starten"
wait_play_screen
screenshot fun_01_play > /dev/null
solve_abc
wait_dialog
compare_reference play_solved_dialog "$(screenshot fun_02_solved)"
click_dialog_button  # "Ist ja schon gut..."
wait_fresh_board
miss_eleven
wait_dialog
screenshot fun_03_lost > /dev/null
click_dialog_button  # "Jaja..."
wait_main_menu
compare_reference main_menu "$(screenshot fun_04_main_menu)"
[[ ! -e "$game/data/score.dat" ]] || [[ "$(cat "$game/data/score.dat")" != *'",6'* ]] ||
  fail "a game without a table entered one"

click_widget 240 320  # "Highscore" is inactive in this mode
sleep 2
probe_matches 246 364 6 20 button_edge || fail "the inactive highscore button left the main menu"
compare_reference main_menu "$(screenshot fun_05_still_main_menu)"
xdotool key Escape
expect_exit 0
echo "just for fun: all passed"

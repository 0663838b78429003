#!/usr/bin/env bash
# A whole DeathMatch game in the real window: a word solved, a word lost, the highscore name typed, emptied by
# Escape (which must not end the program), typed again and confirmed by Enter, then the highscore screen.
source "$(dirname "$0")/lib.sh"
start_x
game=$(install_game)
write_setup "$game" 2
start_game "$game"
wait_main_menu
compare_reference main_menu "$(screenshot deathmatch_01_main_menu)"

click_widget 240 200  # "Spiel Starten"
wait_play_screen
screenshot deathmatch_02_play > /dev/null
solve_abc
wait_dialog
screenshot deathmatch_03_solved > /dev/null
click_dialog_button  # "Ist ja schon gut..."
wait_fresh_board
screenshot deathmatch_04_next_word > /dev/null
miss_eleven
wait_dialog
screenshot deathmatch_05_lost > /dev/null

type_text Zorro
sleep 0.5
screenshot deathmatch_06_name_typed > /dev/null
xdotool key Escape
sleep 1
expect_running "Escape during the name entry"
screenshot deathmatch_07_name_emptied > /dev/null
xdotool key Return  # an empty name confirms nothing, and the button refuses clicks
click_dialog_button
sleep 1.5
expect_running "Enter with an empty name"
probe_matches 246 294 6 20 button_edge || fail "the dialog closed without a name"
[[ ! -e "$game/data/score.dat" ]] || [[ "$(score_table "$game/data/score.dat" 2)" != *Zorro* ]] ||
  fail "the emptied name reached the table"

type_text Tester
sleep 0.3
xdotool key Return
wait_highscore_screen
compare_reference highscore_deathmatch "$(screenshot deathmatch_08_highscore)"
[[ "$(score_table "$game/data/score.dat" 2)" == $'"Tester",6\n"",0\n"",0\n"",0\n"",0' ]] ||
  fail "score file: $(cat "$game/data/score.dat")"

click_widget 240 375  # "Zurück"
wait_main_menu
compare_reference main_menu "$(screenshot deathmatch_09_main_menu_again)"
xdotool key Escape
expect_exit 0
echo "deathmatch: all passed"

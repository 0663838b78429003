#!/usr/bin/env bash
# A whole DeathMatch game in the real window: a word solved, a word lost, the highscore name typed, emptied by
# Escape (which must not end the program), typed again and confirmed by Enter, then the highscore screen.
source "$(dirname "$0")/lib.sh"
start_x
game=$(install_game)
write_setup "$game" 2
write_score_file "$game" '"Eva",10' '"Jan",8' '"Kim",3' '"Lea",2' '"Max",1'
start_game "$game"
wait_main_menu
expect_golden main_menu_deathmatch

play_first_word
miss_eleven
wait_dialog
expect_golden dialog_name_empty

type_text Zorro
expect_golden dialog_name_typed
xdotool key Escape
expect_golden dialog_name_empty  # the name emptied, the program still running
# An empty name confirms nothing, and the button refuses clicks: the name typed after them is the one entered.
xdotool key Return
click_dialog_button
type_text Tester
xdotool key Return
wait_highscore_screen
expect_golden highscore_screen
[[ "$(score_table "$game/data/score.dat" 2)" == $'"Eva",10\n"Jan",8\n"Tester",6\n"Kim",3\n"Lea",2' ]] ||
  fail "score file: $(cat "$game/data/score.dat")"

click_widget 240 375  # "Zurück"
wait_main_menu
expect_golden main_menu_deathmatch
xdotool key Escape
expect_exit 0
echo "deathmatch: all passed"

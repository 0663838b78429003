#!/usr/bin/env bash
# Whole timed games in the real window. 30 seconds: a word solved, a word lost, then the clock really runs out,
# the gallows runs on, the time-up dialog takes a name confirmed by its button, and the highscore screen follows.
# 90 and 180 seconds: a word solved, a word lost, the clock seen running, the game left through "Zurück", and
# that mode's highscore screen.
source "$(dirname "$0")/lib.sh"
start_x

play_two_words() {  # prefix
  click_widget 240 200  # "Spiel Starten"
  wait_play_screen
  screenshot "$1_01_play" > /dev/null
  solve_abc
  wait_dialog
  screenshot "$1_02_solved" > /dev/null
  click_dialog_button  # "OK..."
  wait_fresh_board
  miss_eleven
  wait_dialog
  screenshot "$1_03_lost" > /dev/null
  click_dialog_button  # "Jaja..."
  wait_fresh_board
  screenshot "$1_04_fresh_gallows" > /dev/null
}

game=$(install_game)
write_setup "$game" 3
start_game "$game"
wait_main_menu
play_two_words timed30
PROBE_TRIES=300 wait_dialog  # the rest of the 30 seconds, then the gallows runs on to its last picture
screenshot timed30_05_time_up > /dev/null
type_text Uhr
sleep 0.5
screenshot timed30_06_name > /dev/null
click_dialog_button  # "Nicht schlecht!"
wait_highscore_screen
screenshot timed30_07_highscore > /dev/null
[[ "$(score_table "$game/data/score.dat" 3)" == $'"Uhr",6\n"",0\n"",0\n"",0\n"",0' ]] ||
  fail "score file: $(cat "$game/data/score.dat")"
click_widget 240 375  # "Zurück"
wait_main_menu
xdotool key Escape
expect_exit 0

for mode in 4 5; do
  game=$(install_game)
  write_setup "$game" "$mode"
  start_game "$game"
  wait_main_menu
  play_two_words "timed_mode$mode"
  import -window "$WINDOW" -crop 150x28+450+42 +repage "$WORK/clock1.png"
  sleep 2.2
  import -window "$WINDOW" -crop 150x28+450+42 +repage "$WORK/clock2.png"
  compare -metric AE "$WORK/clock1.png" "$WORK/clock2.png" null: > /dev/null 2>&1 && fail "the clock stood still"
  click_widget 450 430  # "Zurück": the game is abandoned
  wait_main_menu
  click_widget 240 320  # "Highscore"
  wait_highscore_screen
  screenshot "timed_mode${mode}_05_highscore" > /dev/null
  click_widget 240 375
  wait_main_menu
  xdotool key Escape
  expect_exit 0
done
echo "timed games: all passed"

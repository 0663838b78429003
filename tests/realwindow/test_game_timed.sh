#!/usr/bin/env bash
# Whole timed games in the real window. 30 seconds: a word solved, a word lost, then the clock really runs out,
# the gallows runs on, the time-up dialog takes a name confirmed by its button, and the highscore screen follows.
# 90 and 180 seconds: a word solved, a word lost, the clock seen running, the game left through "Zurück", and
# that mode's highscore screen.
source "$(dirname "$0")/lib.sh"
start_x

# The time label counts down with the real clock: it alone is left out of the comparisons.
play_two_words() {  # solved dialog's golden, lost dialog's golden
  click_widget 240 200  # "Spiel Starten"
  wait_play_screen timed
  solve_abc
  wait_dialog
  expect_golden_except_time "$1"
  click_dialog_button  # "OK..."
  wait_fresh_board
  miss_eleven
  wait_dialog
  expect_golden_except_time "$2"
  click_dialog_button  # "Jaja..."
  wait_fresh_board
}

game=$(install_game)
write_setup "$game" 3
start_game "$game"
wait_main_menu
play_two_words dialog_solved_timed dialog_lost_timed
PROBE_TRIES=1200 wait_dialog  # the rest of the 30 seconds, then the gallows runs on to its last picture
type_text Uhr
expect_golden_except_time dialog_time_up_name_typed
click_dialog_button  # "Nicht schlecht!"
wait_highscore_screen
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
  play_two_words dialog_solved_timed dialog_lost_timed
  import -window "$WINDOW" -crop 150x28+450+42 +repage "$WORK/clock1.png"
  wait_clock_moves "$WORK/clock1.png"
  click_widget 450 430  # "Zurück": the game is abandoned
  wait_main_menu
  click_widget 240 320  # "Highscore"
  wait_highscore_screen
  click_widget 240 375
  wait_main_menu
  xdotool key Escape
  expect_exit 0
done
echo "timed games: all passed"

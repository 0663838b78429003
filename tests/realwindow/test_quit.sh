#!/usr/bin/env bash
# "Beenden" then "Ja" ends the game with exit code 0, as a player would click it.
source "$(dirname "$0")/lib.sh"

start_x
game=$(install_game)
write_setup "$game" 2
start_game "$game"
wait_main_menu
click_widget 240 360       # "Beenden"
expect_golden quit_question
click_at 315 254          # "Ja"
expect_exit 0
echo "quit: passed"

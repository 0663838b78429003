#!/usr/bin/env bash
# "Beenden" then "Ja" ends the game with exit code 0, as a player would click it.
source "$(dirname "$0")/lib.sh"

start_x
game=$(install_game)
start_game "$game"
click_at 315 374          # "Beenden"
sleep 2.5                 # the menu flies out and the question flies in
screenshot quit_question > /dev/null
click_at 315 254          # "Ja"
expect_exit 0
echo "quit: passed"

#!/usr/bin/env bash
# A word file whose chosen group holds only years: that group is no group, so the game deals from the one
# with letters. The word stands until it is solved, its box comes only then, and "Zurück" leads home. With no
# group to play at all, "Spiel Starten" looks inactive and refuses its click.
source "$(dirname "$0")/lib.sh"
start_x
game=$(install_game)
write_setup "$game" 1
printf '[Jahre]\r\n1989\r\n' > "$game/Begriffe/test.txt"
start_game "$game"
wait_main_menu
expect_golden main_menu_no_group  # in Just For Fun "Highscore" looks inactive as well
screenshot main_menu_no_group > /dev/null
# The game reads clicks in order: had "Spiel Starten" been taken, "Optionen" would fall into its flight.
click_widget 240 200  # "Spiel Starten"
click_widget 240 240  # "Optionen"
wait_options_menu
xdotool key Escape
expect_exit 0

write_setup "$game" 1
printf '[Jahre]\r\n1989\r\n2001\r\n[Test]\r\nABC\r\n[Jahre]\r\n2024\r\n' > "$game/Begriffe/test.txt"
sed -i 's/^"Test"\r$/"Jahre"\r/' "$game/data/settings.dat"
[[ "$(file_line "$game/data/settings.dat" 6)" == '"Jahre"' ]] || fail "the setup did not choose Jahre"
start_game "$game"
wait_main_menu
[[ "$(file_line "$game/data/settings.dat" 6)" == '"Test"' ]] ||
  fail "a group without a letter stayed chosen: $(file_line "$game/data/settings.dat" 6)"
play_first_word
wait_golden_part "the next word hidden on the bar" play_screen_start 30 100 580 50  # the score differs
click_widget 450 430  # "Zurück"
wait_main_menu
expect_golden main_menu
xdotool key Escape
expect_exit 0
echo "unplayable group: all passed"

#!/usr/bin/env bash
# The game unpacked into a folder whose name holds double quotes, an apostrophe and blanks at its ends: the
# first start stores its paths so that they read back, every later start finds its word list and plays, and
# the desktop's file dialog takes the game's own list back.
source "$(dirname "$0")/lib.sh"
start_x
game="$WORK/ Noosle \"Beta\" von Anna's "
mv "$(install_game)" "$game"
own="$game/Begriffe/Begriffe.txt"
settings="$game/data/settings.dat"
stored_own="\"${own//\"/\"\"}\""  # a quote within a text is written twice

start_game "$game"
wait_main_menu
xdotool key Escape
expect_exit 0
[[ $(file_line "$settings" 5) == "$stored_own" ]] || fail "the first start stored $(file_line "$settings" 5)"
[[ $(file_line "$settings" 7) == "\"${game//\"/\"\"}/data/snd/noosle_tune.wav\"" ]] ||
  fail "the first start stored the music as $(file_line "$settings" 7)"

# Every later start deals a word from the game's own list.
play_a_word() {
  start_game "$game"
  wait_main_menu
  click_widget 240 200  # "Spiel Starten"
  wait_play_screen
  xdotool key Escape
  expect_exit 0
}
play_a_word

# The file dialog takes the list back by its full path, quotes and all.
start_game "$game"
wait_main_menu
click_widget 240 240  # "Optionen"
wait_options_menu
click_widget 240 290  # "Begriffe"
wait_word_file_screen
click_widget 170 260  # "Datei auswählen"
choose_in_file_dialog "Begriffsdatei wählen" "$own"
wait_hover 170 260
click_widget 240 390  # "OK"
wait_options_menu
click_widget 160 380  # "Speichern"
wait_main_menu
xdotool key Escape
expect_exit 0
[[ $(file_line "$settings" 5) == "$stored_own" ]] || fail "the dialog's choice was stored as $(file_line "$settings" 5)"
play_a_word
echo "game folder names: all passed"

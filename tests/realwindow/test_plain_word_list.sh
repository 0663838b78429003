#!/usr/bin/env bash
# The desktop's file dialog cancelled changes nothing: music chosen, "Musik auswählen" cancelled, "OK",
# "Speichern", and the settings still name the tune. A plain list without any group line, chosen in the
# dialog, is one group named after its file, and a game is played from it. Then Debian's dictionary as it
# comes: the game starts with it and deals one of its terms.
source "$(dirname "$0")/lib.sh"
start_x
game=$(install_game)
tune="$game/data/snd/noosle_tune.wav"
write_setup "$game" 1 1 "$tune"
settings="$game/data/settings.dat"
list="$game/Begriffe/Klasse 3b.txt"
printf 'ABC\r\n' > "$list"

start_game "$game"
wait_main_menu
before=$(cat "$settings")
open_options
click_widget 240 210  # "Sound"
wait_sound_screen
click_widget 240 330  # "Musik auswählen"
cancel_file_dialog "Hintergrundmusik wählen"
wait_hover 240 330
click_widget 240 380  # "OK"
wait_options_menu
save_options
[[ "$(cat "$settings")" == "$before" ]] || fail "a cancelled music dialog changed the settings: $(tr -d '\r' < "$settings")"
echo "a cancelled music dialog changed nothing"

open_options
click_widget 240 290  # "Begriffe"
wait_word_file_screen
click_widget 170 260  # "Datei auswählen"
choose_in_file_dialog "Begriffsdatei wählen" "$list"
wait_hover 170 260
click_widget 240 390  # "OK"
wait_options_menu
save_options
expect_lines "$settings" 1 1 0 15 "\"$list\"" '"Klasse 3b"' "\"$tune\"" 1 30
play_first_word
xdotool key Escape
expect_exit 0
echo "a plain list: one group named after its file, and a game played from it"

dictionary=/usr/share/dict/ngerman
[[ -f "$dictionary" ]] || fail "$dictionary is missing (wngerman, scripts/install-deps.sh test)"
sed -i "5s|.*|\"$dictionary\"\r|" "$settings"
start_game "$game"
wait_main_menu
[[ "$(file_line "$settings" 6)" == '"ngerman"' ]] || fail "the dictionary's group: $(file_line "$settings" 6)"
click_widget 240 200  # "Spiel Starten"
wait_play_screen
# A term of the dictionary stands hidden on the bar: not the bar of the test list's ABC.
[[ "$(golden_difference play_screen_start 30 100 580 50)" != 0 ]] || fail "no term of the dictionary was dealt"
expect_running "with the dictionary"
xdotool key Escape
expect_exit 0
echo "plain word list: all passed"

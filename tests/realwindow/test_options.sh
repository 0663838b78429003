#!/usr/bin/env bash
# The option screens in the real window: music switched on with a tune chosen in the desktop's file dialog,
# effects off, then music off again (saved on the way into "Begriffe"); a word file chosen the same way and its group stepped; the speed and the
# game mode changed; each "Speichern" checked in the settings file, and "Zurück" dropping an unsaved change.
source "$(dirname "$0")/lib.sh"
start_x
game=$(install_game)
write_setup "$game" 2
tune="$game/data/snd/noosle_tune.wav"
words="$game/Begriffe/zwei.txt"
printf '[Tiere]\r\nHUND\r\n[Farben]\r\nROT\r\n' > "$words"
settings="$game/data/settings.dat"
start_game "$game"
wait_main_menu

open_options
expect_golden options_menu
click_widget 240 210  # "Sound"
wait_sound_screen
expect_golden sound_screen
click_widget 240 250  # "Musik: AUS" -> "Musik: AN"
click_widget 240 290  # "Effekte: AN" -> "Effekte: AUS"
click_widget 240 330  # "Musik auswählen"
choose_in_file_dialog "Hintergrundmusik wählen" "$tune"
wait_hover 240 330
click_widget 240 380  # "OK"
wait_options_menu
save_options
expect_lines "$settings" 0 1 0 15 "\"$game/Begriffe/test.txt\"" '"Test"' "\"$tune\"" 2 30

open_options
click_widget 240 210  # "Sound"
wait_sound_screen
click_widget 240 250  # "Musik: AN" -> "Musik: AUS"
click_widget 240 380
wait_options_menu
click_widget 240 290  # "Begriffe", which saves the settings on its way in
wait_word_file_screen
expect_lines "$settings" 0 0 0 15 "\"$game/Begriffe/test.txt\"" '"Test"' "\"$tune\"" 2 30
click_widget 170 260  # "Datei auswählen"
choose_in_file_dialog "Begriffsdatei wählen" "$words"
wait_hover 170 260
click_widget 320 330  # the group: "Tiere" -> "Farben"
click_widget 240 390  # "OK"
wait_options_menu
click_widget 240 250  # "Grafik"
wait_graphics_screen
click_widget 240 310  # "Geschwindigkeit: 15" -> 16
click_widget 240 365
wait_options_menu
click_widget 240 330  # "Spiel-Modus"
wait_mode_screen
click_widget 240 285  # "DeathMatch" -> "Auf Zeit (00:30)"
click_widget 240 340
wait_options_menu
save_options
expect_lines "$settings" 0 0 0 16 "\"$words\"" '"Farben"' "\"$tune\"" 3 30

# A change left through "Zurück" is dropped, also from memory: the next saving writes the file's value.
open_options
click_widget 240 330  # "Spiel-Modus"
wait_mode_screen
click_widget 240 285  # -> "Auf Zeit (01:30)"
click_widget 240 340
wait_options_menu
click_widget 320 380  # "Zurück"
wait_main_menu
expect_lines "$settings" 0 0 0 16 "\"$words\"" '"Farben"' "\"$tune\"" 3 30
open_options
save_options
expect_lines "$settings" 0 0 0 16 "\"$words\"" '"Farben"' "\"$tune\"" 3 30
expect_golden main_menu_deathmatch  # a timed mode keeps a table, as DeathMatch does
xdotool key Escape
expect_exit 0
echo "options: all passed"

#!/usr/bin/env bash
# A whole DeathMatch game in the real window with the keyboard alone and the pointer outside the window: Tab
# and Shift+Tab focus the main menu, Enter starts the game, the focus walks the letter board (Enter and Space
# press, the focus going on from a letter chosen), Enter closes the round-end dialog, the name is typed with a
# blank and confirmed, and Tab and Enter lead back from the highscore screen. A second game spends both jokers
# by Enter: the focus leaves each for the next button that can act.
source "$(dirname "$0")/lib.sh"

# Whether the caption area of the button resting at (x, y) shows the hover colour: how the focus looks.
button_lit() {
  import -window "$WINDOW" -crop "140x20+$(($1 + 5))+$(($2 + 5))" +repage "$WORK/lit.png" 2>/dev/null || return 1
  convert "$WORK/lit.png" -format %c histogram:info:- | grep -qi '#C8C8C8'
}
# Whether the focus frame's colour shows round the menu button resting at (x, y).
framed() {
  import -window "$WINDOW" -crop "158x36+$(($1 - 4))+$(($2 - 4))" +repage "$WORK/frame.png" 2>/dev/null || return 1
  convert "$WORK/frame.png" -format %c histogram:info:- | grep -qi '#FFC83C'
}
wait_focus() {
  for _ in $(seq 100); do
    button_lit "$1" "$2" && return 0
    expect_running "waiting for the focus on ($1, $2)"
    sleep 0.1
  done
  screenshot "timeout_$(date +%s%N)" > /dev/null
  fail "the button at ($1, $2) never showed the focus"
}

start_x
game=$(install_game)
write_setup "$game" 2
start_game "$game"
xdotool mousemove 1010 750  # off the game's window: no hover anywhere
wait_main_menu
button_lit 240 200 && fail "a button showed a focus before any key"

xdotool key Tab
wait_focus 240 200  # "Spiel Starten"
xdotool key Tab
wait_focus 240 240  # "Optionen"
button_lit 240 200 && fail "the focus stayed on \"Spiel Starten\" as well"
xdotool key shift+Tab
wait_focus 240 200
xdotool key Return
wait_play_screen

xdotool key Tab Return space Return  # A, B and C of "ABC": the focus goes on from a letter chosen
wait_dialog
expect_golden dialog_solved  # the focus went with the word
xdotool key Return  # "Ist ja schon gut..."
wait_fresh_board

# Eleven misses: four Tabs reach D, then the focus goes on by itself to the next letter still offered.
xdotool key Tab Tab Tab Tab Return
for _ in $(seq 10); do xdotool key Return; done
wait_dialog
expect_golden dialog_name_empty

type_text "Jo Jo"
xdotool key Tab  # the button takes the focus once a name is there; Tab types nothing
wait_focus 240 290
xdotool key Return
wait_highscore_screen
[[ "$(score_table "$game/data/score.dat" 2)" == $'"Jo Jo",6\n"",0\n"",0\n"",0\n"",0' ]] ||
  fail "score file: $(cat "$game/data/score.dat")"

xdotool key Up
wait_focus 240 375  # "Zurück"
xdotool key space
wait_main_menu

xdotool key Tab Return  # "Spiel Starten"
wait_play_screen
xdotool key Tab shift+Tab shift+Tab  # A, then back round the end to "Zurück" and "Ausschluss-Joker"
wait_focus 240 430
xdotool key Return
wait_focus 450 430  # "Zurück": the spent joker handed the focus on
framed 240 430 && fail "the focus frame stayed on the spent exclusion joker"
xdotool key shift+Tab
wait_focus 30 430  # "Buchstaben-Joker": the spent one is passed by
xdotool key Return
wait_focus 450 430
framed 30 430 && fail "the focus frame stayed on the spent letter joker"
screenshot jokers_spent_by_keys
xdotool key Return  # "Zurück"
wait_main_menu
xdotool key Escape
expect_exit 0
echo "keyboard: all passed"

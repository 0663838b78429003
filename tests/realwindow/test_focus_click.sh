#!/usr/bin/env bash
# The click that brings the window back acts: every way the focus returns to the game, followed by one single
# click on a button, and that click must do its work. Without a window manager, the desktop's file dialog
# closes and leaves the keyboard to nobody; under openbox, another program's window had the focus, and the
# game is clicked or reached by Alt+Tab.
source "$(dirname "$0")/lib.sh"
command -v openbox > /dev/null || fail "openbox is missing (scripts/install-deps.sh test)"
command -v zenity > /dev/null || fail "zenity is missing (scripts/install-deps.sh)"

# One click on the widget at (x, y), and the screen it leads to comes: its last widget arrives where the
# screen's golden picture has it. A click that is lost fails within seconds, not after a slow screen's wait.
one_click_opens() {  # what, the widget's x y, the golden of the screen, its last widget's x y
  local what=$1
  click_widget "$2" "$3"
  for _ in $(seq 100); do
    if [[ "$(golden_difference "$4" $(($5 + 3)) $(($6 + 4)) 12 20)" == 0 ]]; then
      echo "$what: the one click acted"
      return 0
    fi
    expect_running "$what"
    sleep 0.05
  done
  screenshot "focus_click_lost" > /dev/null
  fail "$what: the one click did not act"
}
OPTIONS_MENU=(options_menu 320 380)

# --- No window manager: the file dialog had the keyboard and is gone ---
start_x
game=$(install_game)
write_setup "$game" 2
start_game "$game"
wait_main_menu
to_sound_screen
click_widget 240 330  # "Musik auswählen"
answer_file_dialog "Hintergrundmusik wählen" "$game/data/snd/noosle_tune.wav"
expect_golden sound_screen  # the game has seen the dialog go
one_click_opens "after the file dialog closed" 240 380 "${OPTIONS_MENU[@]}"  # "OK"
"$BUILD_DIR/tests/close_window" "$WINDOW"
expect_exit 0
kill "$XVFB_PID" 2> /dev/null || true
wait "$XVFB_PID" 2> /dev/null || true

# --- openbox: another program's window beside the game had the focus ---
start_x
start_wm
start_game "$game"
wait_main_menu
xmessage -buttons "" -geometry 180x60+0+0 "Ein anderes Fenster" &
OTHER_PID=$!
other=$(timeout 20 xdotool search --sync --onlyvisible --name '^xmessage$' | head -n 1) || fail "no other window"

active_is() {  # window
  for _ in $(seq 100); do
    [[ "$(xdotool getactivewindow 2> /dev/null)" == "$1" ]] && return 0
    sleep 0.05
  done
  fail "the window manager did not give the focus to $1 (active: $(xdotool getactivewindow 2> /dev/null))"
}
# The player works in the other window: clicked, it has the keyboard.
to_other_window() {
  xdotool mousemove --window "$other" 90 30 click 1
  active_is "$other"
}

to_other_window
one_click_opens "a click from another window" 240 240 "${OPTIONS_MENU[@]}"  # "Optionen"
active_is "$WINDOW"
click_widget 320 380  # "Zurück"
wait_main_menu

to_other_window
xdotool key alt+Tab
active_is "$WINDOW"
one_click_opens "after Alt+Tab" 240 240 "${OPTIONS_MENU[@]}"

kill "$OTHER_PID" 2> /dev/null || true
xdotool key Escape
expect_exit 0
echo "focus click: all passed"

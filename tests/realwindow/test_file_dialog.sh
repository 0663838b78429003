#!/usr/bin/env bash
# The file dialog runs beside the game's frames. A slow stand-in dialog first, with no window manager: while it
# waits, the window is drawn again after another window covered it, Escape cancels the dialog and leaves the
# game running, a later answer arrives, and the close button ends the game together with the dialog. Then the
# desktop's real dialog under a window manager, the game in full screen: raised over the dialog, the game shows
# the dialog above itself again within a second.
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW="$BUILD_DIR/tests/close_window"
[[ -x "$CLOSE_WINDOW" ]] || fail "no close_window helper at $CLOSE_WINDOW"

start_x
game=$(install_game)
write_setup "$game" 2
tune="$game/data/snd/noosle_tune.wav"
settings="$game/data/settings.dat"
mkdir -p "$WORK/bin"
cat > "$WORK/bin/zenity" <<SCRIPT
#!/bin/sh
echo \$\$ > "$WORK/dialog.pid"
while [ ! -f "$WORK/dialog.go" ]; do sleep 0.05; done
printf '%s\n' "$tune"
SCRIPT
chmod +x "$WORK/bin/zenity"
export PATH="$WORK/bin:$PATH"

# Opens the stand-in from the sound screen and waits until it runs; prints its process.
open_slow_dialog() {
  rm -f "$WORK/dialog.pid" "$WORK/dialog.go"
  click_widget 240 330  # "Musik auswählen"
  for _ in $(seq 100); do
    [[ -s "$WORK/dialog.pid" ]] && { cat "$WORK/dialog.pid"; return 0; }
    sleep 0.05
  done
  fail "the dialog was not started"
}
dialog_gone() {
  for _ in $(seq 40); do
    kill -0 "$1" 2> /dev/null || return 0
    sleep 0.05
  done
  fail "the dialog's process $1 is still there"
}
# The sound screen as at rest, except the button that opened the dialog, which says that the game waits.
WAITING_MASK="rectangle 240,330 389,358"

start_game "$game"
wait_main_menu
to_sound_screen

dialog=$(open_slow_dialog)
# Another window covers the game and goes again: only a game that goes on drawing shows its page there again.
xmessage -geometry 500x400+150+100 "Ein anderes Fenster" &
cover=$!
xdotool search --sync --name '^xmessage$' > /dev/null || fail "no covering window"
sleep 0.3
kill "$cover"
wait "$cover" 2> /dev/null || true
GOLDEN_MASK="$WAITING_MASK" expect_golden sound_screen
[[ "$(golden_difference sound_screen)" != 0 ]] || fail "the button does not show that the game waits"

# Escape closes the dialog as a cancel; the game runs on, its button as before.
xdotool windowfocus --sync "$WINDOW"
xdotool key Escape
dialog_gone "$dialog"
expect_golden sound_screen
expect_running "after Escape in the dialog"

# A dialog that answers later: the answer is taken when it comes.
dialog=$(open_slow_dialog)
touch "$WORK/dialog.go"
dialog_gone "$dialog"
expect_golden sound_screen
click_widget 240 380  # "OK"
wait_options_menu
click_widget 160 380  # "Speichern"
wait_main_menu
[[ "$(file_line "$settings" 7)" == "\"$tune\"" ]] || fail "the chosen tune was not taken: $(file_line "$settings" 7)"

# The close button while the dialog is open ends the game and the dialog.
to_sound_screen
dialog=$(open_slow_dialog)
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0
dialog_gone "$dialog"
echo "slow dialog: the frames went on, Escape cancelled, the close button ended both"

# --- The real dialog under a window manager, the game in full screen on a desktop of the page's size ---
command -v openbox > /dev/null || fail "openbox is missing (scripts/install-deps.sh test)"
command -v zenity > /dev/null || fail "zenity is missing (scripts/install-deps.sh)"
export PATH=${PATH#"$WORK/bin:"}
kill "$XVFB_PID" 2> /dev/null || true
wait "$XVFB_PID" 2> /dev/null || true
start_xvfb 640x480
start_wm
sed -i '3s/.*/1\r/' "$settings"
start_game "$game"
wait_main_menu
to_sound_screen
click_widget 240 330
title="Hintergrundmusik wählen"
chooser=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || fail "no file dialog"

# Whether the dialog stands above the game in the window manager's stacking, bottom to top.
dialog_above() {
  local stacking
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  awk -v game="$(printf '0x%x' "$WINDOW")" -v dialog="$(printf '0x%x' "$chooser")" '
    { for (i = 1; i <= NF; i++) { if ($i == game) g = i; if ($i == dialog) d = i } }
    END { exit !(g && d && d > g) }' <<< "$stacking"
}
# Within a second of being raised the game has the dialog above it again.
dialog_back_within_a_second() {
  for _ in $(seq 10); do
    dialog_above && return 0
    sleep 0.1
  done
  echo "stacking: $(xprop -root _NET_CLIENT_LIST_STACKING 2> /dev/null); game: $(printf '0x%x' "$WINDOW")," \
    "dialog: $(printf '0x%x' "$chooser"), $(xprop -id "$chooser" WM_TRANSIENT_FOR _NET_WM_PID 2> /dev/null | tr '\n' ' ')" >&2
  fail "the dialog stayed below the game: $1"
}
dialog_back_within_a_second "when it opened"
xdotool windowactivate "$WINDOW" 2> /dev/null || true
xdotool windowraise "$WINDOW"
dialog_back_within_a_second "after the game was raised"
click_at 320 100
dialog_back_within_a_second "after a click on the game"
import -window root "$ARTIFACTS/file_dialog_full_screen.png" 2> /dev/null || true
expect_running "with the dialog over the full screen"
# The player leaves the dialog by its close button, as a window manager's button asks: the way out that does not
# depend on where the keyboard's focus went meanwhile (the Escape key is the stand-in's test above). GTK may
# still be settling (a session bus makes it slower to start): a request it missed is sent again.
for attempt in $(seq 10); do
  "$CLOSE_WINDOW" "$chooser"
  for _ in $(seq 20); do
    xdotool search --name "^$title\$" > /dev/null 2>&1 || break 2
    sleep 0.05
  done
done
if xdotool search --name "^$title\$" > /dev/null 2>&1; then
  import -window root "$ARTIFACTS/file_dialog_stayed_open.png" 2> /dev/null || true
  fail "the file dialog stayed open"
fi
expect_running "after the dialog was closed"
# The window manager hands the focus back once the dialog has gone; until then a key may land nowhere.
for _ in $(seq 10); do
  xdotool windowactivate "$WINDOW" 2> /dev/null || true
  xdotool windowfocus --sync "$WINDOW" 2> /dev/null || true
  xdotool key Escape
  sleep 0.3
  kill -0 "$GAME_PID" 2> /dev/null || break
done
expect_exit 0
kill "$WM_PID" 2> /dev/null || true
echo "file dialog: all passed"

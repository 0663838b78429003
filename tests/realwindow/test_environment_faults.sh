#!/usr/bin/env bash
# The built game where the machine fails it: no display to show a window on, a score file too large to read,
# and no HOME to find the player's folder by. Without a window it must say why and end at once, its stored
# files untouched; the refused score file must survive the saves; without HOME it must find the player's
# folder through the password database, and where there is no folder at all, save nothing and say so once.
source "$(dirname "$0")/lib.sh"

# --- No window can be had ---
game=$(install_game)
write_setup "$game" 2
write_score_file "$game" '"Eva",10' '"Jan",8' '"Kim",3' '"Lea",2' '"Max",1'
stored_settings=$(md5sum < "$game/data/settings.dat")
stored_scores=$(md5sum < "$game/data/score.dat")
mkdir -p "$WORK/runtime"
chmod 700 "$WORK/runtime"

# Runs the game with the display variables given (as VAR=value words; the others unset) and checks that it
# ends at once with an error, says what to check, and leaves the stored files as they were.
expect_no_window() {  # what, then the environment
  local what=$1 code=0 started ended
  shift
  started=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$WORK/runtime" SDL_AUDIODRIVER=dummy "$@" \
    LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0" \
    timeout 20 "$game/noosle" > "$WORK/out.log" 2> "$WORK/err.log" || code=$?
  ended=$(date +%s%N)
  echo "$what: exit $code after $(( (ended - started) / 1000000 )) ms: $(cat "$WORK/err.log")"
  (( code != 0 && code != 124 )) || fail "$what: exit code $code, wanted an error at once"
  (( ended - started < 1000000000 )) || fail "$what: took $(( (ended - started) / 1000000 )) ms"
  grep -q 'DISPLAY' "$WORK/err.log" && grep -q 'WAYLAND_DISPLAY' "$WORK/err.log" ||
    fail "$what: standard error names neither DISPLAY nor WAYLAND_DISPLAY"
  [[ $(grep -c . "$WORK/err.log") == 1 ]] || fail "$what: more than one line on standard error"
  [[ "$(md5sum < "$game/data/settings.dat")" == "$stored_settings" &&
     "$(md5sum < "$game/data/score.dat")" == "$stored_scores" ]] || fail "$what: a stored file changed"
}

expect_no_window "no display"
expect_no_window "no X server" DISPLAY=":4711"
expect_no_window "no Wayland compositor" WAYLAND_DISPLAY="wayland-nirgends"

start_x

# --- A score file too large to read ---
# 24 real entries and 10,000 lines of junk: refused, so the tables start empty, yet the player's entries are
# never written over: the first save keeps the file aside with every byte, and says so once.
write_setup "$game" 2
write_score_file "$game" '"Eva",10' '"Jan",8' '"Kim",3' '"Lea",2' '"Max",1'
for _ in $(seq 10000); do printf 'Zeile ohne Bedeutung\r\n'; done >> "$game/data/score.dat"
refused=$(md5sum < "$game/data/score.dat")
(( $(stat -c %s "$game/data/score.dat") > 65536 )) || fail "the score file is not too large"
save_in_options() {
  click_widget 240 240  # "Optionen"
  wait_options_menu
  click_widget 160 380  # "Speichern"
  wait_main_menu
}
start_game "$game"
wait_main_menu
save_in_options
save_in_options
xdotool key Escape
expect_exit 0
[[ "$(md5sum < "$game/data/score.dat.unreadable")" == "$refused" ]] || fail "the refused score file is gone"
[[ $(grep -c 'score.dat.unreadable' "$WORK/game.log") == 1 ]] ||
  fail "the keeping aside was not said once: $(cat "$WORK/game.log")"
[[ $(file_line "$game/data/score.dat" 2) == '"",0' ]] || fail "no new score file was saved"
[[ ! -e "$game/data/score.dat.unreadable.1" ]] || fail "a second copy was kept aside"

# --- No HOME ---
# The player's account lives in a password database of the test's own, mounted over the system's in a
# mount namespace of the game's process alone: nothing on the machine changes.
chmod 755 "$WORK"
rm -f "$game/data/settings.dat" "$game/data/score.dat"
chmod -R a-w "$game"
player_uid=4242
as_account_with_home() {  # home folder of the account
  cp /etc/passwd "$WORK/passwd"
  echo "spieler:x:$player_uid:$player_uid:Spieler:$1:/bin/sh" >> "$WORK/passwd"
  cat > "$WORK/launch.sh" << LAUNCH
#!/bin/sh
mount --bind "$WORK/passwd" /etc/passwd || exit 97
exec setpriv --reuid=$player_uid --regid=$player_uid --clear-groups env -u HOME -u XDG_DATA_HOME "\$@"
LAUNCH
  chmod 755 "$WORK/launch.sh"
  GAME_LAUNCHER="unshare --mount --propagation private $WORK/launch.sh"
}

if [[ $(id -u) != 0 ]] || ! unshare --mount true 2> /dev/null; then
  echo "no HOME: skipped (needs root for a mount namespace)"
  echo "environment faults: all passed"
  exit 0
fi

# The home folder from the password database.
mkdir -p "$WORK/home"
chown "$player_uid:$player_uid" "$WORK/home"
as_account_with_home "$WORK/home"
start_game "$game"
wait_main_menu
xdotool key Escape
expect_exit 0
[[ -s "$WORK/home/.local/share/noosle/settings.dat" ]] || fail "no HOME: no settings in the home folder of the account"
[[ ! -e "$game/data/settings.dat" ]] || fail "no HOME: the game wrote into its own folder"

# No player's folder at all: nothing is saved, and standard error says so once.
as_account_with_home /nonexistent
start_game "$game"
wait_main_menu
save_in_options
xdotool key Escape
expect_exit 0
[[ $(grep -c 'nichts gespeichert' "$WORK/game.log") == 1 ]] || fail "no folder: said $(cat "$WORK/game.log")"
[[ ! -e "$game/data/settings.dat" ]] || fail "no folder: the game wrote into its own folder"
echo "environment faults: all passed"

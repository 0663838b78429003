#!/usr/bin/env bash
# A player who is not root, in a game folder that nobody may write: a DeathMatch to a highscore, quit, start
# again, and the highscore is still there, kept in the player's own folder.
source "$(dirname "$0")/lib.sh"
start_x
game=$(install_game)
write_setup "$game" 2
as_player
mkdir -p "$PLAYER_FILES"
mv "$game/data/settings.dat" "$PLAYER_FILES/"
write_score_file "$game" '"Eva",10' '"Jan",8' '"Kim",3' '"Lea",2' '"Max",1'
mv "$game/data/score.dat" "$PLAYER_FILES/"
hand_to_player "$PLAYER_FILES"
chmod -R a-w "$game"

start_game "$game"
wait_main_menu
play_solved_then_lost
type_text Tester
xdotool key Return
wait_highscore_screen
expect_golden highscore_screen
[[ "$(score_table "$PLAYER_FILES/score.dat" 2)" == $'"Eva",10\n"Jan",8\n"Tester",6\n"Kim",3\n"Lea",2' ]] ||
  fail "score file: $(cat "$PLAYER_FILES/score.dat" 2>&1)"
xdotool key Escape
expect_exit 0

start_game "$game"
wait_main_menu
click_widget 240 320  # "Highscore"
wait_highscore_screen
expect_golden highscore_screen
xdotool key Escape
expect_exit 0

[[ ! -e "$game/data/settings.dat" && ! -e "$game/data/score.dat" ]] || fail "the game wrote into its folder"
[[ "$(stat -c %U "$PLAYER_FILES/score.dat")" == "$(stat -c %U "$PLAYER_FILES")" ]] || fail "score.dat is not the player's"
echo "player files: all passed"

#!/usr/bin/env bash
# A highscore whose name is being typed is kept however the program ends: the title bar's close (the
# WM_DELETE_WINDOW message a window manager sends for it), a window manager's close (wmctrl -c) and SIGTERM,
# each with the name typed so far; and with no name typed, under the neutral name. A DeathMatch game reaches
# the name in a few seconds: a word solved, the next lost.
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW="$BUILD_DIR/tests/close_window"
[[ -x "$CLOSE_WINDOW" ]] || fail "no close_window helper at $CLOSE_WINDOW"
start_x
start_wm

# The neutral name, as the game's text table gives it.
UNNAMED=$(awk '/^msgctxt "highscoreNoName"$/ { found = 1; next } found && /^msgstr / { sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit }' \
  "$(dirname "$0")/../../po/de.po")
[[ -n "$UNNAMED" ]] || fail "no neutral name in po/de.po"

# Plays to the name entry, types the name (none when empty) and ends the program the given way.
end_while_naming() {  # way, name
  local way=$1 name=$2
  game=$(install_game)
  write_setup "$game" 2
  start_game "$game"
  wait_main_menu
  play_solved_then_lost
  if [[ -n "$name" ]]; then
    type_text "$name"
    expect_golden dialog_name_typed
  else
    expect_golden dialog_name_empty
  fi
  case "$way" in
    title-bar) "$CLOSE_WINDOW" "$WINDOW" ;;
    wmctrl) wmctrl -i -c "$WINDOW" ;;
    sigterm) kill -TERM "$GAME_PID" ;;
  esac
  expect_exit 0
  [[ "$(score_table "$game/data/score.dat" 2)" == "\"${name:-$UNNAMED}\",6"$'\n"",0\n"",0\n"",0\n"",0' ]] ||
    fail "$way: score file: $(cat "$game/data/score.dat" 2>&1)"
  echo "$way with the name \"$name\": kept"
}

end_while_naming title-bar Zorro
end_while_naming wmctrl Zorro
end_while_naming sigterm Zorro
end_while_naming wmctrl ""
echo "name kept: all passed"

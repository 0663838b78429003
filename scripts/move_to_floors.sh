#!/usr/bin/env bash
# Moves the sources into their floors (see docs/architecture.md) and rewrites every include and build path
# that names an old place. Safe to run again: a file already moved is passed over, and the rewrite only
# touches texts that still name an old place. Run from the top of the work tree.
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"

# old path under src/ -> new path under src/
moves=(
  shell/frame_state.h base/frame_state.h
  shell/frame_state.cpp base/frame_state.cpp
  shell/resources.h base/resources.h
  shell/resources.cpp base/resources.cpp
  data/settings.h files/settings.h
  data/settings.cpp files/settings.cpp
  ui/font.h draw/font.h
  ui/font.cpp draw/font.cpp
  ui/text.h draw/text.h
  ui/text.cpp draw/text.cpp
  data/media.h sound/media.h
  data/media.cpp sound/media.cpp
  data/word_file.h files/word_file.h
  data/word_file.cpp files/word_file.cpp
  data/highscores.h files/highscores.h
  data/highscores.cpp files/highscores.cpp
  data/safe_file.h files/safe_file.h
  data/safe_file.cpp files/safe_file.cpp
  data/item_reader.h files/item_reader.h
  data/item_reader.cpp files/item_reader.cpp
  data/file_chooser.h files/file_chooser.h
  data/file_chooser.cpp files/file_chooser.cpp
  game/game_state.h rules/game_state.h
  game/game_state.cpp rules/game_state.cpp
  game/rules.h rules/rules.h
  game/rules.cpp rules/rules.cpp
  game/word_deck.h rules/word_deck.h
  game/word_deck.cpp rules/word_deck.cpp
  game/game_clock.h rules/game_clock.h
  game/game_clock.cpp rules/game_clock.cpp
  ui/screen_layout.h widgets/screen_layout.h
  ui/screen_layout.cpp widgets/screen_layout.cpp
  ui/menu.h widgets/menu.h
  ui/menu.cpp widgets/menu.cpp
  ui/dialog.h widgets/dialog.h
  ui/dialog.cpp widgets/dialog.cpp
  ui/panel.h widgets/panel.h
  ui/panel.cpp widgets/panel.cpp
  shell/screens.h screens/screens.h
  shell/screens.cpp screens/screens.cpp
  shell/shell_screens.cpp screens/shell_screens.cpp
  data/option_screens.cpp screens/option_screens.cpp
  game/play_screen.cpp screens/play_screen.cpp
  game/letter_board.h screens/letter_board.h
  game/letter_board.cpp screens/letter_board.cpp
  game/round.h screens/round.h
  game/round.cpp screens/round.cpp
  game/round_end_dialog.h screens/round_end_dialog.h
  game/round_end_dialog.cpp screens/round_end_dialog.cpp
)

script=()
for ((i = 0; i < ${#moves[@]}; i += 2)); do
  old=${moves[i]}
  new=${moves[i + 1]}
  if [[ -e src/$old ]]; then
    mkdir -p "src/$(dirname "$new")"
    git mv "src/$old" "src/$new"
  fi
  script+=(-e "s#\"$old\"#\"$new\"#g" -e "s#src/$old\\b#src/$new#g")
done

# Every text that may name a source: sources and headers, and the build files.
git ls-files -z -- src tests bench tools CMakeLists.txt '*/CMakeLists.txt' |
  grep -zE '\.(h|hpp|c|cpp|cc|txt|cmake)$' |
  xargs -0 sed -i "${script[@]}"

# The rewritten paths sort differently: each block of the game's own includes is put back in order.
git ls-files -z -- src tests bench tools | grep -zE '\.(h|cpp)$' |
  xargs -0 perl -0pi -e 's{((?:^#include "[^"\n]+"[^\n]*\n)+)}{join "", sort split /^/m, $1}gme'

# A file another branch added in an old folder is not in the table: place it by hand.
for dir in data game ui; do
  if [[ -d src/$dir ]]; then
    rmdir --ignore-fail-on-non-empty "src/$dir"
  fi
  if [[ -d src/$dir ]]; then
    echo "left in src/$dir (place by what it holds):" >&2
    ls "src/$dir" >&2
  fi
done

# Shared steps of the real-window tests: a private X server, a private copy of the game, and helpers.
set -euo pipefail

GAME_BINARY=$1
BUILD_DIR=$(cd "$(dirname "$GAME_BINARY")" && pwd)
ARTIFACTS=${NOOSLE_CAPTURES:-$BUILD_DIR/captures/realwindow}  # an installed game's folder is no place for them
mkdir -p "$ARTIFACTS"
WORK=$(mktemp -d /tmp/noosle-window-XXXXXX)
XVFB_PID=""
WM_PID=""
GAME_PID=""

cleanup() {
  [[ -n "$GAME_PID" ]] && kill "$GAME_PID" 2>/dev/null || true
  [[ -n "$WM_PID" ]] && kill "$WM_PID" 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts a private Xvfb of the given screen size on a display number the server picks itself (-displayfd), so
# parallel runs never meet on one display. Sets DISPLAY and XVFB_PID.
start_xvfb() {
  local screen=${1:-1024x768}
  local numfile="$WORK/display.$RANDOM"
  : > "$numfile"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3> "$numfile" > "$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [[ -s "$numfile" ]]; then
      export DISPLAY=":$(tr -d '[:space:]' < "$numfile")"
      xdpyinfo > /dev/null 2>&1 && return 0
    fi
    sleep 0.1
  done
  fail "no X server could be started"
}

# Starts openbox on the display and waits until it manages it (its check window and its stacking list are
# there). A window manager that died at its start is started again; one that never comes up fails the test
# with its log, rather than letting the test go on without it.
start_wm() {
  for _ in 1 2 3; do
    openbox > "$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' &&
        xprop -root _NET_CLIENT_LIST_STACKING 2> /dev/null | grep -q '^_NET_CLIENT_LIST_STACKING('; then
        return 0
      fi
      kill -0 "$WM_PID" 2> /dev/null || break
      sleep 0.1
    done
    kill "$WM_PID" 2> /dev/null || true
    wait "$WM_PID" 2> /dev/null || true
  done
  cat "$WORK/openbox.log" >&2
  fail "openbox did not come up on $DISPLAY"
}

start_x() {
  start_xvfb 1024x768
}

# A private copy of the game with its runtime tree; "nodata" leaves data/ out.
install_game() {
  local dest="$WORK/game"
  rm -rf "$dest"
  mkdir -p "$dest"
  cp "$GAME_BINARY" "$dest/"
  cp -r "$BUILD_DIR/Begriffe" "$dest/"
  if [[ "${1:-}" != "nodata" ]]; then
    cp -r "$BUILD_DIR/data" "$dest/"
    rm -f "$dest/data/settings.dat" "$dest/data/score.dat"
  fi
  echo "$dest"
}

start_game() {
  local dir=$1
  # Still panels: the window at rest is then the same, pixel for pixel, as the golden pictures. STILL_PANELS=0
  # lets them swing.
  LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0" \
    SDL_AUDIODRIVER=dummy NOOSLE_STILL_PANELS=${STILL_PANELS:-1} ${GAME_LAUNCHER:-} "$dir/noosle" > "$WORK/game.log" 2>&1 &
  GAME_PID=$!
  WINDOW=$(timeout 20 xdotool search --sync --name '^Noosle$' | head -n 1) || fail "the window did not appear"
  xdotool windowfocus "$WINDOW"  # no window manager here: keys go to the focused window
}

# Waits for the game to end and checks its exit code.
expect_exit() {
  local want=$1 code=0
  for _ in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
  wait "$GAME_PID" || code=$?
  GAME_PID=""
  [[ "$code" == "$want" ]] || { cat "$WORK/game.log" >&2; fail "exit code $code, wanted $want"; }
}

screenshot() {
  local name=$1
  import -window "$WINDOW" "$ARTIFACTS/$name.png" || fail "no screenshot"
  echo "$ARTIFACTS/$name.png"
}

# Window coordinates of a page position (the window is 640 x 480 at its start).
click_at() {
  xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# The pointer to a place where nothing reacts, so that no hover changes the probes.
pointer_away() { xdotool mousemove --window "$WINDOW" 630 470; }

# --- Driving a game made deterministic ---

# A probe compares a small part of the window with a committed picture: the left end of a button at rest (no
# caption in it), to see a widget leave.
REFERENCES="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/reference"
probe_distance() {  # x y width height reference
  import -window "$WINDOW" -crop "$3x$4+$1+$2" +repage "$WORK/probe.png" 2>/dev/null || { echo 1; return; }
  compare -metric RMSE "$WORK/probe.png" "$REFERENCES/$5.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}
probe_matches() {
  awk -v d="$(probe_distance "$@")" 'BEGIN { exit !(d != "" && d <= 0.03) }'
}
# --- Exact pictures ---
# The golden pictures of tests/golden/ are the headless game's pages at rest (scripts/update-goldens.sh). The
# window of a game started with still panels shows the same pixels once a screen has come to rest, so every wait
# below is for an exact match, of the whole window or of a part, and never for a time.
GOLDENS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../golden" && pwd)"

# Pixels in which the window differs from a golden picture, whole or in the part x y width height; -1 when
# nothing could be compared.
golden_difference() {  # golden [x y width height]
  local golden="$GOLDENS/$1.png" shot="$WORK/window.png" n
  if (($# == 5)); then
    import -window "$WINDOW" -crop "$4x$5+$2+$3" +repage "$shot" 2>/dev/null || { echo -1; return; }
    convert "$golden" -crop "$4x$5+$2+$3" +repage "$WORK/golden-part.png" || { echo -1; return; }
    golden="$WORK/golden-part.png"
  else
    import -window "$WINDOW" "$shot" 2>/dev/null || { echo -1; return; }
    if [[ -n "${GOLDEN_MASK:-}" ]]; then
      convert "$shot" -fill black -draw "$GOLDEN_MASK" "$shot" &&
        convert "$golden" -fill black -draw "$GOLDEN_MASK" "$WORK/golden-masked.png" || { echo -1; return; }
      golden="$WORK/golden-masked.png"
    fi
  fi
  n=$(compare -metric AE "$shot" "$golden" null: 2>&1) || true
  if [[ "$n" =~ ^[0-9]+$ ]]; then echo "$n"; else echo -1; fi
}

# Waits until the window shows exactly the golden picture (the pointer away); on a timeout the window and a
# difference picture are kept beside the other captures and their paths printed.
expect_golden() {  # golden
  local name=$1 n=-1
  pointer_away
  for _ in $(seq "${GOLDEN_TRIES:-200}"); do
    n=$(golden_difference "$name")
    [[ "$n" == 0 ]] && { echo "golden $name: exact"; return 0; }
    expect_running "waiting for the picture $name"
    sleep 0.05
  done
  cp "$WORK/window.png" "$ARTIFACTS/$name.actual.png"
  compare "$WORK/window.png" "$GOLDENS/$name.png" "$ARTIFACTS/$name.difference.png" 2> /dev/null || true
  fail "the window never became the golden $name ($n pixels differ); see $ARTIFACTS/$name.actual.png," \
    "$ARTIFACTS/$name.difference.png and $GOLDENS/$name.png"
}

# In a timed game the time label counts down with the real clock; everything else is compared exactly.
expect_golden_except_time() { GOLDEN_MASK="rectangle 450,42 599,69" expect_golden "$1"; }

# Waits until the time label differs from a picture of it taken before.
wait_clock_moves() {  # picture of the label
  for _ in $(seq 100); do
    import -window "$WINDOW" -crop 150x28+450+42 +repage "$WORK/clock.png" 2>/dev/null || true
    compare -metric AE "$WORK/clock.png" "$1" null: > /dev/null 2>&1 || return 0
    expect_running "waiting for the clock"
    sleep 0.05
  done
  fail "the clock stood still"
}

# Waits until a part of the window is exactly as in a golden picture.
wait_golden_part() {  # what golden x y width height
  local what=$1
  shift
  for _ in $(seq "${PROBE_TRIES:-300}"); do
    [[ "$(golden_difference "$@")" == 0 ]] && return 0
    expect_running "waiting for $what"
    sleep 0.05
  done
  local shot="$ARTIFACTS/timeout_$(date +%s%N).png"
  import -window "$WINDOW" "$shot" 2> /dev/null || true
  fail "timed out waiting for $what (the window: $shot)"
}

# Waits until the widget resting at (x, y) has arrived, as it stands in the golden picture of its screen: the
# opaque part of its rounded left end, which a button a step short shows elsewhere. Pass the screen's last
# widget to arrive.
wait_widget_home() {  # x y [golden]
  wait_golden_part "the widget at ($1, $2)" "${3:-main_menu}" $(($1 + 3)) $(($2 + 4)) 12 20
}
wait_widget_gone() {
  for _ in $(seq 100); do
    probe_matches $(($1 + 6)) $(($2 + 4)) 6 20 button_edge || return 0
    sleep 0.1
  done
  fail "the widget at ($1, $2) stayed"
}
# The last widget to fly in on each screen.
wait_main_menu() { wait_widget_home 240 360 main_menu; }
wait_options_menu() { wait_widget_home 320 380 options_menu; }
wait_sound_screen() { wait_widget_home 240 380 sound_screen; }
wait_word_file_screen() { wait_widget_home 240 390 word_file_screen; }
wait_mode_screen() { wait_widget_home 240 340 game_mode_screen; }
wait_highscore_screen() { wait_widget_home 240 375 highscore_screen; }
wait_graphics_screen() { wait_widget_home 240 365 graphics_screen; }
wait_dialog() { wait_widget_home 240 290 dialog_solved; }
# From the main menu at rest through "Optionen" to "Sound".
to_sound_screen() {
  open_options
  click_widget 240 210  # "Sound"
  wait_sound_screen
}
# The play screen: its exclusion joker, then in a timed game the time label, which comes ten frames later.
wait_play_screen() {
  wait_widget_home 240 430 play_screen_start
  if [[ "${1:-}" == timed ]]; then
    wait_widget_home 450 42 play_screen_letter_hovered
  fi
}
# A new word, the dialog gone: the first row of letters is offered again.
wait_fresh_board() { wait_golden_part "a fresh letter board" play_screen_start 56 235 268 29; }

# Waits until a letter of the board no longer looks as it is offered at the start of a game.
wait_letter_used() {
  local index=$(( $(printf '%d' "'${1^^}") - 65 ))
  local row=$((index / 7)) column=$((index % 7))
  local x=$((60 + column * 40)) y=$((235 + row * 40))
  (( row == 0 )) && x=$((56 + column * 40))
  for _ in $(seq "${PROBE_TRIES:-300}"); do
    [[ "$(golden_difference play_screen_start "$x" "$y" 28 29)" != 0 ]] && return 0
    expect_running "waiting for letter $1 to be used"
    sleep 0.05
  done
  fail "letter $1 was not used"
}

# A menu widget by its home (the top-left of its 150 x 28 button): click its middle.
# The game reads every click where it was made and one after the other, so no pause is needed.
click_widget() {
  click_at $(($1 + 75)) $(($2 + 14))
  pointer_away
}

# The round-end dialog's button rests at (240, 290).
click_dialog_button() { click_widget 240 290; }

# A letter button of the board by its letter: A at (56, 235), seven a row 40 px apart, later rows from x = 60.
click_letter() {
  local index=$(( $(printf '%d' "'${1^^}") - 65 ))
  local row=$((index / 7)) column=$((index % 7))
  local x=$((60 + column * 40)) y=$((235 + row * 40))
  (( row == 0 )) && x=$((56 + column * 40))
  click_at $((x + 14)) $((y + 14))
}

# Letters as the keyboard sends them; the game takes one key per frame from its queue.
type_text() { xdotool type --delay 60 -- "$1"; }

# A word file of one group "Test" (code page 1252, CR LF) and the settings that choose it.
# Arguments: game folder, game mode, then optionally music on (0/1), music file, speed.
write_setup() {
  local dir=$1 mode=$2 music=${3:-0} tune=${4:- } speed=${5:-15} limit=30
  mkdir -p "$dir/Begriffe" "$dir/data"
  printf '[Test]\r\nABC\r\n' > "$dir/Begriffe/test.txt"
  case "$mode" in 4) limit=90 ;; 5) limit=180 ;; esac
  printf '1\r\n%s\r\n0\r\n%s\r\n"%s"\r\n"Test"\r\n"%s"\r\n%s\r\n%s\r\n' \
    "$music" "$speed" "$dir/Begriffe/test.txt" "$tune" "$mode" "$limit" > "$dir/data/settings.dat"
}

# The game's own line of a settings or score file, without its CR.
file_line() { sed -n "$2p" "$1" | tr -d '\r'; }

expect_running() {
  kill -0 "$GAME_PID" 2>/dev/null || { cat "$WORK/game.log" >&2; fail "the game ended: $*"; }
}

# Acts in the desktop's file dialog (zenity) titled $1 until it has gone. Keys typed before the dialog has
# filled its list are lost: the action is repeated until the dialog takes it.
act_in_file_dialog() {  # title, then the command that acts
  local title=$1 dialog
  shift
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
    fail "no file dialog \"$title\""
  for _ in $(seq 10); do
    xdotool windowfocus --sync "$dialog" 2> /dev/null || true
    "$@"
    for _ in $(seq 100); do
      xdotool search --name "^$title\$" > /dev/null 2>&1 || break 2
      sleep 0.05
    done
  done
  xdotool search --name "^$title\$" > /dev/null 2>&1 && fail "the file dialog \"$title\" stayed open"
  return 0
}
type_path_into_dialog() {
  xdotool key ctrl+l ctrl+a
  xdotool type --delay 20 -- "$1"
  xdotool key Return
}
# Answers the dialog titled $1 with the path $2, typed into its location field; the keyboard stays where the
# dialog leaves it.
answer_file_dialog() { act_in_file_dialog "$1" type_path_into_dialog "$2"; }
# The same, and gives the keyboard back to the game, as no window manager does here.
choose_in_file_dialog() {
  answer_file_dialog "$@"
  xdotool windowfocus --sync "$WINDOW"
}
# Cancels the dialog titled $1 with Escape in its own window, and gives the keyboard back to the game.
cancel_file_dialog() {
  act_in_file_dialog "$1" xdotool key Escape
  xdotool windowfocus --sync "$WINDOW"
}

open_options() {
  click_widget 240 240  # "Optionen"
  wait_options_menu
}
save_options() {
  click_widget 160 380  # "Speichern"
  wait_main_menu
}

# A score file whose DeathMatch table holds the given entries (as the file writes them), the others empty.
write_score_file() {  # game folder, then five entries
  local dir=$1 mode rank
  shift
  {
    printf '[SpielModus = 2]\r\n'
    printf '%s\r\n' "$@"
    for mode in 3 4 5; do
      printf '[SpielModus = %s]\r\n' "$mode"
      for rank in 1 2 3 4 5; do printf '"",0\r\n'; done
    done
  } > "$dir/data/score.dat"
}

# Waits until the widget at (x, y) lights up under the pointer: the game has the focus back, which SDL tells it
# only a moment after another window had the keyboard, and hovers again.
wait_hover() {  # x y of the widget
  local box="150x28+$1+$2"
  pointer_away
  import -window "$WINDOW" -crop "$box" +repage "$WORK/unlit.png" 2> /dev/null || fail "no capture"
  xdotool mousemove --window "$WINDOW" $(($1 + 75)) $(($2 + 14))
  for _ in $(seq "${PROBE_TRIES:-300}"); do
    import -window "$WINDOW" -crop "$box" +repage "$WORK/lit.png" 2> /dev/null || true
    compare -metric AE "$WORK/lit.png" "$WORK/unlit.png" null: > /dev/null 2>&1 || { pointer_away; return 0; }
    expect_running "waiting for the widget at ($1, $2) to light up"
    sleep 0.05
  done
  fail "the widget at ($1, $2) never lit up under the pointer"
}

# Lines of a file (CR LF) compared with the wanted lines, one an argument.
expect_lines() {
  local file=$1 got want
  shift
  got=$(tr -d '\r' < "$file")
  want=$(printf '%s\n' "$@")
  [[ "$got" == "$want" ]] || fail "$file holds"$'\n'"$got"$'\n'"wanted"$'\n'"$want"
}

# The five lines of a game mode's table in the score file.
score_table() {
  tr -d '\r' < "$1" | awk -v head="[SpielModus = $2]" '$0 == head { n = 5; next } n > 0 { print; n-- }'
}

# Solves the word "ABC" of the test word file with a typed, a clicked and a typed letter.
solve_abc() {
  type_text a
  click_letter b
  type_text c
}

# Eleven misses on "ABC": the gallows completes. Half clicked, half typed.
miss_eleven() {
  for letter in d e f g h; do click_letter "$letter"; done
  type_text ijklmn
}

# From the main menu, the first word of the setup files: "Spiel Starten", ABC solved as the golden pictures
# show it, and its box closed, up to the fresh board of the next word.
play_first_word() {
  click_widget 240 200  # "Spiel Starten"
  wait_play_screen
  expect_golden play_screen_start
  solve_abc
  wait_dialog
  expect_golden dialog_solved
  click_dialog_button  # "Ist ja schon gut..."
  wait_fresh_board
}

# From the main menu of a game set up by write_setup: a word solved, the next lost, and the round-end box
# standing (in DeathMatch with 6 points, which enter an empty table or the one write_score_file writes).
play_solved_then_lost() {
  click_widget 240 200  # "Spiel Starten"
  wait_play_screen
  solve_abc
  wait_dialog
  click_dialog_button  # "Ist ja schon gut..."
  wait_fresh_board
  miss_eleven
  wait_dialog
}

# --- Playing as an ordinary player ---

# From here on the game runs as a player who is not root (a user made for it when the tests run as root,
# as CI does), with a home of its own in the test's folder; PLAYER_FILES is where it keeps its files.
as_player() {
  local home="$WORK/home"
  mkdir -p "$home"
  chmod 755 "$WORK"
  GAME_LAUNCHER=""
  if [[ $(id -u) == 0 ]]; then
    id -u noosle-player > /dev/null 2>&1 ||
      useradd --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin noosle-player ||
      fail "no player account could be made"
    GAME_LAUNCHER="setpriv --reuid=$(id -u noosle-player) --regid=$(id -g noosle-player) --clear-groups"
  fi
  GAME_LAUNCHER="$GAME_LAUNCHER env HOME=$home XDG_DATA_HOME=$home/.local/share"
  PLAYER_FILES="$home/.local/share/noosle"
  hand_to_player "$home"
}

# Files prepared by the test become the player's own.
hand_to_player() {
  [[ $(id -u) == 0 ]] && chown -R noosle-player: "$@"
  return 0
}

#!/usr/bin/env bash
# A window fully covered by another, under a window manager without a compositor: the game goes on but draws
# and sends nothing, so its processor time falls far below that of the same window seen, also when only a
# corner is covered; when the cover goes, the window is drawn again at once.
source "$(dirname "$0")/lib.sh"
COVER_WINDOW="$BUILD_DIR/tests/cover_window"
[[ -x "$COVER_WINDOW" ]] || fail "no cover_window at $COVER_WINDOW"
start_x
start_wm
game=$(install_game)
STILL_PANELS=0 start_game "$game"  # the panel swings: every frame seen has something to draw
wait_main_menu
pointer_away

# The title stands above the swinging panel: it shows whether the window was drawn.
TITLE=(main_menu 200 40 240 60)
cpu_ms() { cat /proc/"$GAME_PID"/task/*/schedstat | awk '{ t += $1 } END { printf "%d", t / 1000000 }'; }
used_in() {  # seconds: the game's processor time meanwhile, in ms
  local before
  before=$(cpu_ms)
  sleep "$1"
  echo $(($(cpu_ms) - before))
}
COVER_PID=""
cover() {  # x y width height
  "$COVER_WINDOW" "$@" > "$WORK/cover.id" &
  COVER_PID=$!
  for _ in $(seq 100); do
    [[ -s "$WORK/cover.id" ]] && return 0
    sleep 0.05
  done
  fail "the cover window did not appear"
}
uncover() {
  kill "$COVER_PID" 2> /dev/null || true
  wait "$COVER_PID" 2> /dev/null || true
  COVER_PID=""
}

seen=$(used_in 3)
cover 0 0 100 100  # a corner of the desktop, a corner of the game's window
sleep 0.5
corner=$(used_in 3)
uncover
cover 0 0 1024 768  # the whole desktop
sleep 0.5
covered=$(used_in 3)
expect_running "while covered"
uncover
wait_golden_part "the title drawn again" "${TITLE[@]}"
echo "processor time in 3 s: seen $seen ms, a corner covered $corner ms, covered whole $covered ms"
((covered * 4 < seen)) || fail "covered whole, the game used $covered ms in 3 s, against $seen ms seen"
((corner * 2 > seen)) || fail "with a corner covered the game used $corner ms in 3 s, against $seen ms seen"

# Covered and closed: the close still reaches it.
cover 0 0 1024 768
sleep 0.5
"$BUILD_DIR/tests/close_window" "$WINDOW"
expect_exit 0
uncover
echo "covered: all passed"

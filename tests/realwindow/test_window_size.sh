#!/usr/bin/env bash
# The window fits the desktop: under openbox it opens at the largest whole multiple of the page that leaves a
# tenth of the desktop's height free, shows the page scaled by whole pixels and maps the pointer by the same
# geometry (a click on a 4K desktop hits its button), and cannot be made smaller than the page.
source "$(dirname "$0")/lib.sh"
command -v openbox > /dev/null || fail "openbox is missing (scripts/install-deps.sh test)"

# The window, or a part of it in page pixels, compared with a golden picture scaled up whole.
scaled_difference() {  # golden scale
  import -window "$WINDOW" "$WORK/window.png" 2> /dev/null || { echo -1; return; }
  convert "$GOLDENS/$1.png" -scale "$((100 * $2))%" "$WORK/scaled.png" || { echo -1; return; }
  local n
  n=$(compare -metric AE "$WORK/window.png" "$WORK/scaled.png" null: 2>&1) || true
  if [[ "$n" =~ ^[0-9]+$ ]]; then echo "$n"; else echo -1; fi
}
expect_scaled_golden() {  # golden scale
  local n=-1
  for _ in $(seq 200); do
    n=$(scaled_difference "$1" "$2")
    [[ "$n" == 0 ]] && { echo "golden $1 at ${2}x: exact"; return 0; }
    expect_running "waiting for the picture $1"
    sleep 0.05
  done
  cp "$WORK/window.png" "$ARTIFACTS/$1.x$2.actual.png"
  fail "the window never became the golden $1 at ${2}x ($n pixels differ); see $ARTIFACTS/$1.x$2.actual.png"
}
window_size() { xdotool getwindowgeometry "$WINDOW" | sed -n 's/ *Geometry: //p'; }

for case in 1024x768:640x480 1920x1080:1280x960 3840x2160:2560x1920; do
  desktop=${case%%:*}
  want=${case##*:}
  start_xvfb "$desktop"
  start_wm
  game=$(install_game)
  write_setup "$game" 2
  start_game "$game"
  scale=$((${want%%x*} / 640))
  xdotool mousemove 0 0
  expect_scaled_golden main_menu_deathmatch "$scale"
  [[ "$(window_size)" == "$want" ]] || fail "on $desktop the window is $(window_size), wanted $want"
  echo "desktop $desktop: window $want"
  if [[ "$desktop" == 3840x2160 ]]; then
    import -window root "$ARTIFACTS/desktop_4k.png"
    # "Optionen" rests at (240, 240) of the page: its middle, in window pixels.
    xdotool mousemove --window "$WINDOW" $(((240 + 75) * scale + 1)) $(((240 + 14) * scale + 1)) click 1
    xdotool mousemove 0 0
    expect_scaled_golden options_menu "$scale"
  fi
  xdotool windowsize "$WINDOW" 320 240
  sleep 0.5
  size=$(window_size)
  (( ${size%%x*} >= 640 && ${size##*x} >= 480 )) || fail "on $desktop the window shrank to $size"
  xdotool windowfocus "$WINDOW" key Escape
  expect_exit 0
  kill "$WM_PID" "$XVFB_PID" 2> /dev/null || true
  wait "$WM_PID" "$XVFB_PID" 2> /dev/null || true
  WM_PID=""
  XVFB_PID=""
done
echo "window size: all passed"

#!/usr/bin/env bash
# The present path on a real X server with a window manager: the window's pixels, read back from the server,
# show the page as scaled whole after random frames in full screen on desktops of 1, 1.5, 1.6 (a 1366 × 768
# laptop), 2.25 and 4.5 times the page.
source "$(dirname "$0")/lib.sh"
TESTS="$BUILD_DIR/tests/noosle_tests"
[[ -x "$TESTS" ]] || fail "no test program at $TESTS"
command -v openbox > /dev/null || fail "openbox is missing (scripts/install-deps.sh test)"
for desktop in 640x480 960x720 1366x768 1440x1080 2880x2160; do
  start_xvfb "$desktop"
  start_wm
  LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0" \
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$TESTS" --gtest_filter='SdlPresentTest.*FullScreen*' \
    > "$WORK/present.log" 2>&1 || { cat "$WORK/present.log" >&2; fail "the window differs from the page on $desktop"; }
  # At least one test ran and none skipped itself, however many the filter takes in.
  if ! grep -Eq "PASSED  \] [1-9][0-9]* tests?\." "$WORK/present.log" || grep -q "SKIPPED \]" "$WORK/present.log"; then
    cat "$WORK/present.log" >&2
    fail "tests skipped on $desktop"
  fi
  echo "full screen on $desktop: the window shows the page"
  kill "$WM_PID" 2> /dev/null || true
  kill "$XVFB_PID" 2> /dev/null || true
  wait "$WM_PID" "$XVFB_PID" 2> /dev/null || true
  WM_PID=""
  XVFB_PID=""
done

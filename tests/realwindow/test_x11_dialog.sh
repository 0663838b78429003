#!/usr/bin/env bash
# How the game takes the file dialog's window as its own dialog, on a real X server with other programs'
# windows coming and going meanwhile (tests/unit/x11_dialog_test.cpp).
source "$(dirname "$0")/lib.sh"
TESTS="$BUILD_DIR/tests/noosle_tests"
[[ -x "$TESTS" ]] || fail "no test program at $TESTS"
start_xvfb 640x480
LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/lsan.supp:print_suppressions=0" \
  "$TESTS" --gtest_filter='X11Dialog.*' > "$WORK/x11_dialog.log" 2>&1 ||
  { cat "$WORK/x11_dialog.log" >&2; fail "the dialog's window was not handled"; }
if ! grep -Eq "PASSED  \] 2 tests\." "$WORK/x11_dialog.log" || grep -q "SKIPPED \]" "$WORK/x11_dialog.log"; then
  cat "$WORK/x11_dialog.log" >&2
  fail "tests skipped"
fi
echo "x11 dialog: all passed"

#!/usr/bin/env bash
# The command line without a display: usage and version exit 0 and touch nothing; a wrong argument is said on
# standard error with exit code 2, and the game does not start.
set -uo pipefail
GAME=$1
VERSION=$2
WORK=$(mktemp -d /tmp/noosle-cli-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy alone in its folder: anything the game would write lands beside it.
cp "$GAME" "$WORK/noosle"
run() {  # arguments...; sets CODE, OUT and ERR
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 20 "$WORK/noosle" "$@" \
    > "$WORK/out" 2> "$WORK/err"
  CODE=$?
  OUT=$(cat "$WORK/out")
  ERR=$(cat "$WORK/err")
}

run --help
[[ $CODE == 0 ]] || fail "--help: exit code $CODE"
[[ $OUT == "Aufruf: noosle "* ]] || fail "--help: no usage: $OUT"
grep -q -- "--version" "$WORK/out" || fail "--help does not name --version"
[[ -z $ERR ]] || fail "--help wrote to standard error: $ERR"

run --version
[[ $CODE == 0 ]] || fail "--version: exit code $CODE"
[[ $OUT == "noosle $VERSION" ]] || fail "--version printed '$OUT', wanted 'noosle $VERSION'"

for args in "--hilfe" "-h" "--" "-" "spielen" "--help extra" "--version --help"; do
  # shellcheck disable=SC2086
  run $args
  [[ $CODE == 2 ]] || fail "'$args': exit code $CODE, wanted 2"
  [[ -z $OUT ]] || fail "'$args' wrote to standard output: $OUT"
  [[ $ERR == "noosle: "* ]] || fail "'$args': no message on standard error"
done
run "--hilfe"
grep -q -- "--hilfe" "$WORK/err" || fail "the message does not name the wrong option: $ERR"
run --help extra
grep -q "extra" "$WORK/err" || fail "the message does not name the stray argument: $ERR"

# Without a display the game does not start and says why, in UTF-8, with the driver it was told to use and
# the values it found.
SDL_VIDEODRIVER=x11 run
[[ $CODE != 0 ]] || fail "no display: exit code 0"
[[ $ERR == *'Noosle: Es ließ sich kein Fenster öffnen (versucht: den Videotreiber "x11" aus SDL_VIDEODRIVER'* ]] ||
  fail "no display: no message naming the chosen driver: $ERR"
[[ $ERR == *'DISPLAY (jetzt nicht gesetzt)'* ]] || fail "no display: the message does not say DISPLAY is unset: $ERR"

[[ $(ls "$WORK") == $'err\nnoosle\nout' ]] || fail "the command line left files: $(ls "$WORK")"
echo "command line: usage, version and misuse as intended"

#!/usr/bin/env bash
# Peak memory of a whole game with all of /usr/share/dict/ngerman as one word group, in the real window under
# Xvfb: the game starts, a DeathMatch is played word after word until it is lost, the name is typed, the
# highscore screen shows, and the game ends. Prints the peak (VmHWM) at the main menu and at the end.
# Not a test: the figure depends on the machine and the word list.
#   scripts/measure-dictionary.sh [build folder]    (default build-measure: a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-measure}
for tool in Xvfb xdotool xdpyinfo iconv; do
  command -v "$tool" > /dev/null || { echo "measure-dictionary.sh needs $tool" >&2; exit 1; }
done
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$BUILD" -j2 --target noosle > /dev/null

WORK=$(mktemp -d /tmp/noosle-dictionary-XXXXXX)
XVFB_PID=""
GAME_PID=""
cleanup() {
  [[ -n "$GAME_PID" ]] && kill "$GAME_PID" 2> /dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2> /dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

: > "$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$WORK/display" > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  [[ -s "$WORK/display" ]] && export DISPLAY=":$(tr -d '[:space:]' < "$WORK/display")" &&
    xdpyinfo > /dev/null 2>&1 && break
  sleep 0.1
done

game=$WORK/game
mkdir -p "$game"
cp "$BUILD/noosle" "$game/"
cp -r "$BUILD/data" "$BUILD/Begriffe" "$game/"
rm -f "$game/data/settings.dat" "$game/data/score.dat"
words=$WORK/ngerman-1252.txt
{ printf '[Alle]\r\n'; iconv -f UTF-8 -t CP1252//TRANSLIT /usr/share/dict/ngerman | sed 's/$/\r/'; } > "$words"
# Effects off, music off, a window, speed 1, the word file and its one group, DeathMatch.
printf '0\r\n0\r\n0\r\n1\r\n"%s"\r\n"Alle"\r\n" "\r\n2\r\n30\r\n' "$words" > "$game/data/settings.dat"

SDL_AUDIODRIVER=dummy "$game/noosle" > "$WORK/game.log" 2>&1 &
GAME_PID=$!
WINDOW=$(timeout 60 xdotool search --sync --name '^Noosle$' | head -n 1)
xdotool windowfocus "$WINDOW"
peak() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$GAME_PID/status"; }
now() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$GAME_PID/status"; }
sleep 3
echo "peak at the main menu: $(peak) MB"
xdotool mousemove --window "$WINDOW" 300 214 click 1  # "Spiel Starten"
sleep 2
echo "in play: $(now) MB now, peak $(peak) MB"
# Every letter of the alphabet wins or loses each word; the dialog button is clicked until the game is lost
# and the name field appears.
for _ in $(seq 12); do
  xdotool type --window "$WINDOW" --delay 30 abcdefghijklmnopqrstuvwxyz
  sleep 1
  xdotool mousemove --window "$WINDOW" 315 304 click 1
  sleep 1
done
xdotool type --window "$WINDOW" --delay 30 Messung
xdotool key --window "$WINDOW" Return
sleep 3
echo "peak through a whole game: $(peak) MB"
xdotool key --window "$WINDOW" Escape
wait "$GAME_PID" || true
GAME_PID=""

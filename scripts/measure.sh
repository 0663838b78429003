#!/usr/bin/env bash
# Prints the performance table for the current sources: CPU at rest on the main menu in a window and in full
# screen on 1920 x 1080 and 3840 x 2160 desktops, on the play screen with a word shown and minimised in a
# window, beside the floor: a bare SDL2 window sending a whole 640 x 480 page every 15 ms (noosle_sdl_floor),
# and what keeping that pace costs by itself: the same window only waking every 15 ms, and the game on the main
# menu with its panels still (nothing changes, nothing is painted or sent);
# time until the window is mapped, peak memory (also with the whole of /usr/share/dict/ngerman as one word
# group), and the frame costs of noosle_bench. Each figure is the median of three runs under Xvfb with
# openbox, speed 15. Not a test: the figures depend on the machine.
#   scripts/measure.sh [build folder]    (default build-measure: a Release build with the benchmarks)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-measure}
SECONDS_MEASURED=${NOOSLE_MEASURE_SECONDS:-10}
RUNS=${NOOSLE_MEASURE_RUNS:-3}

for tool in Xvfb openbox xwininfo xdpyinfo xdotool; do
  command -v "$tool" > /dev/null || { echo "measure.sh needs $tool (apt-get install xvfb openbox x11-utils xdotool)" >&2; exit 1; }
done

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DNOOSLE_BENCH=ON > /dev/null
cmake --build "$BUILD" -j2 --target noosle noosle_bench noosle_sdl_floor > /dev/null

WORK=$(mktemp -d /tmp/noosle-measure-XXXXXX)
XVFB_PID=""
WM_PID=""
GAME_PID=""
MAPPED=0
RUN_LINES=()
stop_pid() {
  if [[ -n "$1" ]]; then
    kill "$1" 2> /dev/null || true
    wait "$1" 2> /dev/null || true
  fi
}
stop_game() { stop_pid "$GAME_PID"; GAME_PID=""; }
stop_x() { stop_pid "$WM_PID"; stop_pid "$XVFB_PID"; WM_PID=""; XVFB_PID=""; }
cleanup() { stop_game; stop_x; rm -rf "$WORK"; }
trap cleanup EXIT

start_x() {  # desktop size, e.g. 1920x1080
  for n in $(seq 141 190); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
      Xvfb ":$n" -screen 0 "$1x24" -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 100); do
        xdpyinfo > /dev/null 2>&1 && break
        sleep 0.05
      done
      openbox > "$WORK/openbox.log" 2>&1 &
      WM_PID=$!
      sleep 1
      return 0
    fi
  done
  echo "no X server could be started" >&2
  exit 1
}

# A private copy of the game; settings: effects on, music off, full screen $1, speed 15, word file $2.
install_game() {
  local dir=$WORK/game words=${2:-}
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$BUILD/noosle" "$dir/"
  cp -r "$BUILD/data" "$BUILD/Begriffe" "$dir/"
  rm -f "$dir/data/settings.dat" "$dir/data/score.dat"
  local file="$dir/Begriffe/Begriffe.txt" group="Tiere"
  if [[ -n "$words" ]]; then
    file=$words
    group="Alle"
  fi
  printf '1\r\n0\r\n%s\r\n15\r\n"%s"\r\n"%s"\r\n" "\r\n1\r\n30\r\n' "$1" "$file" "$group" > "$dir/data/settings.dat"
  echo "$dir"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts the game (or another program whose window has the name $2, given the argument $3); MAPPED becomes
# the milliseconds until its window is viewable.
start_game() {
  local start name=${2:-Noosle}
  start=$(now_ms)
  SDL_AUDIODRIVER=dummy "$1" ${3:+"$3"} > "$WORK/game.log" 2>&1 &
  GAME_PID=$!
  for _ in $(seq 2000); do
    if xwininfo -name "$name" 2> /dev/null | grep -q IsViewable; then
      MAPPED=$(($(now_ms) - start))
      return 0
    fi
    sleep 0.005
  done
  echo "the window did not appear" >&2
  exit 1
}

# The process's time on a processor in nanoseconds as the scheduler counts it, all its threads (the sound's
# too): its user and system ticks of 10 ms are samples, too coarse for a game that sleeps most of the time (a
# minimised game is a few ticks in ten seconds).
cpu_ns() { cat /proc/"$GAME_PID"/task/*/schedstat 2> /dev/null | awk '{ t += $1 } END { printf "%d", t }'; }
peak_mb() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$GAME_PID/status"; }

# One run at rest, added to RUN_LINES as "mapped-ms cpu-percent peak-MB". The scene: menu (the main menu),
# play (a word shown: "Spiel Starten" clicked), minimised (the main menu minimised), still (the main menu with
# its panels still), floor (noosle_sdl_floor), idle (noosle_sdl_floor --idle).
run_once() {  # desktop full-screen scene [word file]
  start_x "$1"
  local dir before after peak window
  if [[ $3 == floor || $3 == idle ]]; then
    start_game "$BUILD/bench/noosle_sdl_floor" "Noosle floor" "$([[ $3 == idle ]] && echo --idle)"
    sleep 1
  else
    dir=$(install_game "$2" "${4:-}")
    if [[ $3 == still ]]; then
      NOOSLE_STILL_PANELS=1 start_game "$dir/noosle"
    else
      start_game "$dir/noosle"
    fi
    sleep 4  # the menu flies in and comes to rest
    window=""
    for _ in $(seq 50); do
      window=$(xdotool search --name '^Noosle$' 2> /dev/null | head -1) || true
      [[ -n $window ]] && break
      sleep 0.1
    done
    [[ -n $window || $3 == menu ]] || { echo "the game's window was not found" >&2; exit 1; }
    if [[ $3 == play ]]; then
      xdotool mousemove --window "$window" 315 214 click 1  # the middle of "Spiel Starten" in a 640 x 480 window
      sleep 4
      xdotool mousemove --window "$window" 630 470
      sleep 1
    elif [[ $3 == minimised ]]; then
      xdotool windowminimize --sync "$window"
      sleep 1
    fi
  fi
  before=$(cpu_ns)
  sleep "$SECONDS_MEASURED"
  after=$(cpu_ns)
  peak=$(peak_mb)
  stop_game
  stop_x
  RUN_LINES+=("$(awk -v m="$MAPPED" -v t=$((after - before)) -v s="$SECONDS_MEASURED" -v p="$peak" \
    'BEGIN { printf "%d %.2f %s", m, 100 * t / 1e9 / s, p }')")
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # variable desktop full-screen scene [word file]: the variable becomes "mapped cpu peak", medians
  RUN_LINES=()
  for _ in $(seq "$RUNS"); do
    run_once "$2" "$3" "$4" "${5:-}"
  done
  local columns=()
  for c in 1 2 3; do
    columns+=("$(printf '%s\n' "${RUN_LINES[@]}" | cut -d' ' -f"$c" | median)")
  done
  printf -v "$1" '%s %s %s' "${columns[@]}"
}

WORDS=$WORK/ngerman-1252.txt
{ printf '[Alle]\r\n'; iconv -f UTF-8 -t CP1252//TRANSLIT /usr/share/dict/ngerman | sed 's/$/\r/'; } > "$WORDS"

measure floor 1024x768 0 floor
measure idle 1024x768 0 idle
measure still 1024x768 0 still
measure window 1024x768 0 menu
measure play 1024x768 0 play
measure minimised 1024x768 0 minimised
measure full_hd 1920x1080 1 menu
measure full_4k 3840x2160 1 menu
measure big_words 1024x768 0 menu "$WORDS"

# Frame cost over the page copy of the same run, medians of five repetitions. Only the frames: the CSV report
# wants the same counters in every row, and the word-file benchmark counts words.
"$BUILD/bench/noosle_bench" --benchmark_filter='^BM_(PageCopy|Frame)' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2> /dev/null > "$WORK/bench.csv"
ratio() {
  awk -F, -v name="\"$1_median\"" '
    $1 == "\"BM_PageCopy_median\"" { copy = $4 }
    $1 == name { frame = $4 }
    END { if (copy > 0) printf "%.1f", frame / copy; else print "?" }' "$WORK/bench.csv"
}

field() { echo "$1" | cut -d' ' -f"$2"; }
cat << TABLE
| figure | measured |
|---|---|
| CPU, bare SDL2 window sending a whole 640 × 480 page every 15 ms (the floor) | $(field "$floor" 2) % |
| CPU, the same window only waking every 15 ms, sending nothing | $(field "$idle" 2) % |
| CPU, 640 × 480 window, main menu with its panels still (nothing painted or sent) | $(field "$still" 2) % |
| CPU, 640 × 480 window | $(field "$window" 2) % |
| CPU, 640 × 480 window, play screen with a word shown | $(field "$play" 2) % |
| CPU, 640 × 480 window, minimised | $(field "$minimised" 2) % |
| CPU, full screen on a 1920 × 1080 desktop | $(field "$full_hd" 2) % |
| CPU, full screen on a 3840 × 2160 desktop | $(field "$full_4k" 2) % |
| window mapped after start | $(field "$window" 1) ms |
| peak memory, windowed | $(field "$window" 3) MB |
| frame / page copy, main menu (\`noosle_bench\`) | $(ratio BM_FrameMainMenu) |
| frame / page copy, options menu | $(ratio BM_FrameOptions) |
| frame / page copy, play screen | $(ratio BM_FramePlay) |
| frame / page copy, play screen with a dialog | $(ratio BM_FramePlayDialog) |
| peak memory with a $(wc -l < /usr/share/dict/ngerman)-line word file as one group | $(field "$big_words" 3) MB |
TABLE

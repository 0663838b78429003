#!/usr/bin/env bash
# The desktop icon and the window icon, cut from our own gallows picture: the finished figure on a
# rounded night-blue tile, so it reads at small sizes.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
img="$root/runtime/data/img"
out="$root/packaging"
mkdir -p "$out"
tile() {
  local size=$1 file=$2
  local r=$((size / 6))
  convert -size "${size}x${size}" xc:none -fill '#2a2060' -stroke '#7878ff' -strokewidth $((size / 32 + 1)) \
    -draw "roundrectangle 1,1 $((size - 2)),$((size - 2)) $r,$r" \
    \( "$img/gm11.bmp" -transparent '#FF00FF' -resize "$((size * 86 / 100))x$((size * 86 / 100))" \) \
    -gravity center -composite -strip "$file"
}
# The sizes a desktop's hicolor theme looks for first.
for size in 16 22 24 32 48 64 128 256; do
  tile "$size" "$out/noosle-$size.png"
done
# The window icon: 64 x 64, transparent where the key colour stands.
convert "$out/noosle-64.png" -background '#FF00FF' -alpha remove -alpha off -type TrueColor \
  "BMP3:$img/icon.bmp"

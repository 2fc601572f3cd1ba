#!/bin/bash
# velmor-cli thumbnails against vipsthumbnail on the shared photo set (bench/make_photos.sh):
# 150 x 150 JPEGs at quality 60 of the forty 12-megapixel photos, each command a process of its
# own (start included), the two alternating over several rounds. Prints every round, then the
# medians of wall time and processor time (user + system) and their ratios.
# Usage: bench/cli_thumbnails.sh [path/to/velmor-cli] [rounds]
set -euo pipefail
cli=${1:-$(dirname "$0")/../build/bin/velmor-cli}
rounds=${2:-7}
photos=${VELBENCH:-/tmp/velbench}/photos
[ -f "$photos/photo40.jpg" ] || { echo "no photo set in $photos: run bench/make_photos.sh" >&2; exit 1; }
command -v vipsthumbnail >/dev/null || { echo "vipsthumbnail missing (package libvips-tools)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs a command with its output folder emptied first; prints "wall cpu" in seconds.
timed() {
  local folder=$1
  shift
  rm -rf "$folder"
  mkdir -p "$folder"
  /usr/bin/time -f "%e %U %S" "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}

velmor() {
  timed "$out/velmor" "$cli" thumbnails --dest "$out/velmor" --type jpg --width 150 --height 150 \
    --fit proportional --quality 60 "$photos"/photo*.jpg
}
vips() {
  timed "$out/vips" vipsthumbnail -s 150x150 -o "$out/vips/%s.jpg[Q=60]" "$photos"/photo*.jpg
}

velmor >/dev/null  # the files into the page cache
declare -a vw vc pw pc
for round in $(seq 1 "$rounds"); do
  read -r w c < <(velmor)
  vw+=("$w") vc+=("$c")
  read -r w2 c2 < <(vips)
  pw+=("$w2") pc+=("$c2")
  echo "round $round: velmor $w s (cpu $c s), vipsthumbnail $w2 s (cpu $c2 s)"
done
median() { printf '%s\n' "$@" | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
mvw=$(median "${vw[@]}") mvc=$(median "${vc[@]}") mpw=$(median "${pw[@]}") mpc=$(median "${pc[@]}")
echo "median: velmor $mvw s (cpu $mvc s), vipsthumbnail $mpw s (cpu $mpc s)"
echo "ratio velmor / vipsthumbnail: wall $(echo "scale=2; $mvw / $mpw" | bc), cpu $(echo "scale=2; $mvc / $mpc" | bc)"
echo "files: velmor $(ls "$out/velmor" | wc -l), vipsthumbnail $(ls "$out/vips" | wc -l); $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

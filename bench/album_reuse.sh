#!/bin/bash
# A Simple album made again into its own folder: velmor-cli album simple (thumbnails and large
# pictures) over the 40 photos of the shared set, timed as the user runs it, process start
# included. Each round alternates a first run into an empty folder, a second run with nothing
# changed, and vipsthumbnail making the same two sizes for scale. Then 3 of the 40 sources are
# touched and the pictures that the next run writes are listed (a written picture is a new file:
# pictures are replaced by renaming, so their inode changes).
# Usage: bench/album_reuse.sh [path/to/velmor-cli] [rounds]
set -euo pipefail
cli=$(realpath "${1:-$(dirname "$0")/../build/bin/velmor-cli}")
rounds=${2:-3}
B=${VELBENCH:-/tmp/velbench}
[ -f "$B/photos/photo40.jpg" ] || bash "$(dirname "$0")/make_photos.sh"
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
mkdir "$W/photos"
cp "$B"/photos/photo*.jpg "$W/photos/"
printf '<html>\n<body><velmor_fa></body>\n</html>\n' >"$W/album.htm"
cd "$W"

now() { date +%s.%N; }
album() {  # extra options...
  "$cli" album simple --folder photos --dest out --template album.htm --large --rows 10 --columns 4 "$@" >/dev/null
}
peer() {
  rm -rf peer && mkdir -p peer/small peer/large
  vipsthumbnail photos/*.jpg --size 150x150 -o "$W/peer/small/%s.jpg[Q=70]"
  vipsthumbnail photos/*.jpg --size 450x450 -o "$W/peer/large/%s.jpg[Q=70]"
}

firsts=() seconds=() peers=()
for round in $(seq "$rounds"); do
  rm -rf out
  t0=$(now); album; t1=$(now); album; t2=$(now)
  firsts+=("$(echo "$t1 - $t0" | bc)") seconds+=("$(echo "$t2 - $t1" | bc)")
  if command -v vipsthumbnail >/dev/null; then
    t3=$(now); peer; t4=$(now); peers+=("$(echo "$t4 - $t3" | bc)")
  fi
  echo "round $round: first ${firsts[-1]} s, second ${seconds[-1]} s, ratio $(echo "scale=3; ${seconds[-1]} / ${firsts[-1]}" | bc)${peers:+, vipsthumbnail ${peers[-1]} s}"
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
first=$(median "${firsts[@]}") second=$(median "${seconds[@]}")
echo "median: first $first s, second $second s, second/first $(echo "scale=3; $second / $first" | bc) (target <= 0.1)"
if [ ${#peers[@]} -gt 0 ]; then
  peerTime=$(median "${peers[@]}")
  echo "        vipsthumbnail $peerTime s; first/vips $(echo "scale=3; $first / $peerTime" | bc), second/vips $(echo "scale=3; $second / $peerTime" | bc)"
fi

inodes() { find out/images/thumbnails out/images/largeimages -type f -printf '%i %p\n' | sort -k2; }
inodes >before
touch photos/photo7.jpg photos/photo19.jpg photos/photo33.jpg
t0=$(now); album; t1=$(now)
inodes >after
changed=$(join -1 2 -2 2 before after | awk '$2 != $3 {print $1}')
echo "3 of 40 sources touched: $(echo "$t1 - $t0" | bc) s, $(echo "$changed" | grep -c .) pictures written:"
echo "$changed" | sed 's/^/  /'

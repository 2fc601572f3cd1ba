#!/bin/bash
# Peak memory of velmor-cli thumbnails at several worker counts, and how long a batch takes to
# stop after Ctrl+C (SIGINT while it makes thumbnails). Pictures are made in $VELBENCH_BATCH
# (default /tmp/velbench-batch): four flat 16384 x 16384 PNGs, and 40 noisy 4000 x 3000 JPEGs
# (ImageMagick). Usage: bench/batch_memory.sh [path/to/velmor-cli]
set -euo pipefail
cli=${1:-$(dirname "$0")/../build/bin/velmor-cli}
B=${VELBENCH_BATCH:-/tmp/velbench-batch}
mkdir -p "$B/flat" "$B/photos"
cd "$B"
if [ ! -f flat/flat3.png ]; then
  python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
side = 16384
packer = zlib.compressobj(9)
row = b'\0' + bytes([200, 120, 40]) * side
data = b''.join(packer.compress(row) for _ in range(side)) + packer.flush()
png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 2, 0, 0, 0)) +
       chunk(b'IDAT', data) + chunk(b'IEND', b''))
for i in range(4):
    open('flat/flat%d.png' % i, 'wb').write(png)
PY
fi
if [ ! -f photos/photo40.jpg ]; then
  convert -size 4000x3000 xc:gray60 -attenuate 0.6 +noise Gaussian -quality 92 photos/photo1.jpg
  for i in $(seq 2 40); do cp photos/photo1.jpg "photos/photo$i.jpg"; done
fi

peak() {  # folder jobs
  rm -rf out
  /usr/bin/time -f "$1 --jobs $2: %e s, peak %M KB" "$cli" thumbnails --folder "$1" --dest out --jobs "$2" \
    --width 160 --height 120 2>&1 >/dev/null | tail -1
}
for jobs in 1 4; do peak flat "$jobs"; done
for jobs in 1 4 1024; do peak photos "$jobs"; done

# SIGINT reaches the program only once the thumbnails batch has installed its handler (a
# background job of a script ignores it before), so it is sent well into the batch.
for jobs in 2 1024; do
  rm -rf out
  "$cli" thumbnails --folder photos --dest out --jobs "$jobs" --width 160 --height 120 >/dev/null 2>&1 &
  pid=$!
  sleep "${STOP_AFTER:-8}"
  start=$(date +%s.%N)
  kill -INT "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  echo "photos --jobs $jobs: status $status, $(echo "$(date +%s.%N) - $start" | bc) s after SIGINT"
done

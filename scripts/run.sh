#!/usr/bin/env bash
# Builds Velmor and starts it. Arguments are passed to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
bin=${VELMOR_BUILD_DIR:-$root/build}/bin
if [ -x "$bin/velmor" ]; then
  exec "$bin/velmor" "$@"
fi
exec "$bin/velmor-cli" "$@"

#!/usr/bin/env bash
# Builds Velmor and starts it. Arguments are passed to the program.
# Where the desktop program was not built (no Qt), the command-line program runs instead:
# without arguments it makes a demonstration album and prints the page to open.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
bin=${VELMOR_BUILD_DIR:-$root/build}/bin
if [ -x "$bin/velmor" ]; then
  exec "$bin/velmor" "$@"
fi
if [ $# -eq 0 ]; then
  exec "$bin/velmor-cli" demo
fi
exec "$bin/velmor-cli" "$@"

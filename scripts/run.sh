#!/usr/bin/env bash
# Installs what is needed, builds and starts the client on its default database
# (which the client creates when it is missing). Without a display it runs under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
bin="${RZ_BUILD_DIR:-$root/build}/shell/roradozuro"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" "$@"
fi
exec "$bin" "$@"

#!/usr/bin/env bash
# Installs what is needed, builds and starts the client on its default database
# (which the client creates when it is missing). Without a display it runs under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
command=("${RZ_BUILD_DIR:-$root/build}/shell/roradozuro" "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  command=(xvfb-run -a -s "-screen 0 1280x1024x24" "${command[@]}")
fi
# An account that the installation has just added to the system's group has the group only
# from its next login; until then it runs the client with the group through sg.
group=${RZ_SYSTEM_GROUP:-roradozuro}
if [ "$(id -u)" -ne 0 ] && ! id -nG | tr ' ' '\n' | grep -qx "$group" \
   && id -nG "$(id -un)" | tr ' ' '\n' | grep -qx "$group"; then
  exec sg "$group" -c "$(printf '%q ' "${command[@]}")"
fi
exec "${command[@]}"

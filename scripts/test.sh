#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${RZ_BUILD_DIR:-$root/build}"
# The tests' databases and registry files are thrown away after each run: eatmydata spares
# them the waits on the disk that every commit and every saved hive would make.
runner=()
command -v eatmydata >/dev/null && runner=(eatmydata)
QT_QPA_PLATFORM=offscreen "${runner[@]}" ctest --output-on-failure -j "${RZ_JOBS:-$(nproc)}" --timeout 300

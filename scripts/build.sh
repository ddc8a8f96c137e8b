#!/usr/bin/env bash
# Configures and builds the project in build/ (or $RZ_BUILD_DIR). Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RZ_BUILD_DIR:-$root/build}
# The inode cache keeps the hash of a file that many compilations read (the precompiled
# headers above all) instead of hashing it again for each of them.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${RZ_BUILD_TYPE:-Debug} "$@"
elif [ $# -gt 0 ]; then
  cmake -S "$root" -B "$build" "$@"
fi
cmake --build "$build" -j "${RZ_JOBS:-$(nproc)}"

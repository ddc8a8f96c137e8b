#!/usr/bin/env bash
# Configures and builds the project in build/ (or $RZ_BUILD_DIR). Extra arguments go to CMake.
# The build is optimized with line tables (RelWithDebInfo) unless RZ_BUILD_TYPE says otherwise:
# the client that runs is the one the tests passed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RZ_BUILD_DIR:-$root/build}
# The inode cache keeps the hash of a file that many compilations read (the precompiled
# headers above all) instead of hashing it again for each of them.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
type=${RZ_BUILD_TYPE:-RelWithDebInfo}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
elif [ $# -gt 0 ] || ! grep -qx "CMAKE_BUILD_TYPE:STRING=$type" "$build/CMakeCache.txt"; then
  # A build folder made earlier as another type is turned into this one.
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" "$@"
fi
cmake --build "$build" -j "${RZ_JOBS:-$(nproc)}"

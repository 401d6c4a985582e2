#!/usr/bin/env bash
# Sets up, builds and runs every test. Extra arguments are CMake options (e.g. -DFIRE_WERROR=ON).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
BUILD_DIR="$build_dir" bash "$root/scripts/build.sh" "$@"
cd "$build_dir"
ctest --output-on-failure -j"$(nproc)"

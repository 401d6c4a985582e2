#!/usr/bin/env bash
# Configures and builds one build folder. Used by run.sh, test.sh and bench.sh.
#   BUILD_DIR (default build), extra CMake options as arguments.
#   FIRE_JOBS overrides the number of parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null

# The biggest translation units (the server scenarios, the composed game) peak near 2.2 GB in
# the plain build and 3 GB with the sanitizers, so a job per core can run an 8-core, 24 GB
# machine out of memory. Take as many jobs as the memory holds, at most one per core.
per_job_mb=2600
for arg in "$@"; do
    [[ "$arg" == "-DFIRE_SANITIZE=ON" ]] && per_job_mb=3500
done
mem_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
jobs=$(nproc)
if (( mem_mb > 0 )); then
    by_mem=$(( mem_mb / per_job_mb ))
    (( by_mem < 1 )) && by_mem=1
    (( by_mem < jobs )) && jobs=$by_mem
fi
jobs="${FIRE_JOBS:-$jobs}"
echo "building $build_dir with $jobs jobs"
cmake --build "$build_dir" -j"$jobs"

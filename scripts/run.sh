#!/usr/bin/env bash
# Sets up, builds and runs the game. Arguments go to firecity (see the README).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" >&2
exec "${BUILD_DIR:-$root/build}/app/firecity" "$@"

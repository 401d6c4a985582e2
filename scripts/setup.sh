#!/usr/bin/env bash
# Installs the Debian packages the build needs. Runs apt only when something is missing,
# so a second run on a ready machine makes no apt call.
set -euo pipefail

packages=(
  nlohmann-json3-dev libssl-dev zlib1g-dev libcpp-httplib-dev libbrotli-dev libsqlite3-dev
  libglm-dev libfmt-dev libimgui-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
  cmake ninja-build g++ pkg-config openssl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, unless they are already there.
set -euo pipefail

packages=(g++ cmake ninja-build libboost-dev libboost-regex-dev libboost-filesystem-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
          rapidjson-dev nlohmann-json3-dev)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages a task needs, unless they are already there:
#
#     scripts/install-deps.sh example   building the library and running the example program
#     scripts/install-deps.sh [tests]   that, and the tests, benchmarks, fuzzers and format check
set -euo pipefail

example_packages=(g++ cmake ninja-build pkg-config libboost-dev libboost-regex-dev
                  libboost-filesystem-dev libsodium-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
               rapidjson-dev nlohmann-json3-dev)

case "${1:-tests}" in
example) packages=("${example_packages[@]}") ;;
tests) packages=("${example_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 [example|tests]" >&2
    exit 2
    ;;
esac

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

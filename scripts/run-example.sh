#!/usr/bin/env bash
# Builds the library and runs the example program on a sample text of each kind.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh example
cmake --preset release -DVQPARSE_BUILD_TESTS=OFF
cmake --build --preset release --target vqparse_example
build/release/examples/vqparse_example system examples/tank.system
build/release/examples/vqparse_example bundle examples/minimal.bundle
build/release/examples/vqparse_example tests examples/minimal.tests
build/release/examples/vqparse_example bundle-tests examples/minimal.bundle-tests

#!/usr/bin/env bash
# Builds and runs every test: optimised (with the benchmark program built too), under
# AddressSanitizer and UndefinedBehaviorSanitizer, the concurrency test under ThreadSanitizer,
# and each parse entry point's fuzz target for a bounded time. Compiler warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh tests
jobs=$(nproc)
werror=-DVQPARSE_WARNINGS_AS_ERRORS=ON

cmake --preset release -DVQPARSE_BUILD_TESTS=ON -DVQPARSE_BUILD_BENCHMARKS=ON "$werror"
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

cmake --preset sanitize -DVQPARSE_BUILD_TESTS=ON "$werror"
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

cmake --preset tsan -DVQPARSE_BUILD_TESTS=ON "$werror"
cmake --build --preset tsan -j "$jobs" --target concurrency_tests
ctest --preset tsan -R '^Concurrency\.'

scripts/run-fuzzers.sh 30

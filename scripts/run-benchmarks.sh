#!/usr/bin/env bash
# Builds the benchmark program (the bench preset), runs it, keeps its results in
# bench/results.json and regenerates bench/README.md from them. Arguments go to the benchmark
# program, e.g. --benchmark_repetitions=5 or --benchmark_filter=Generated.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset bench
cmake --build --preset bench --target vqparse_bench -j "${VQPARSE_BENCH_JOBS:-4}"
# The context holds the machine description the report prints; its values may not hold commas.
cpu_model=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//' | tr ',' ' ')
build/bench/bench/vqparse_bench --benchmark_out=bench/results.json --benchmark_out_format=json \
    --benchmark_context="cpu_model=${cpu_model:-unknown},nproc=$(nproc)" "$@"
python3 bench/report.py bench/results.json bench/README.md

#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz), writes their seed corpora and dictionary, and runs
# each parse entry point's target for a bounded time. Exits non-zero on the first crash, leak,
# sanitizer report or timeout; its input is left in build/fuzz/findings/<target>/.
#
#     scripts/run-fuzzers.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
# The longest input tried, and so the longest seed: room for the examples, a system of every
# section and texts nested to the limit in forms of up to seven bytes a level; longer inputs find
# little more and are checked slowly.
max_len=4096

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

build=build/fuzz
rm -rf "$build/seeds"
"$build/fuzz/fuzz_seed_writer" "$build/seeds" "$max_len"
"$build/fuzz/fuzz_dictionary_writer" src >"$build/words.dict"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in system bundle tests bundle_tests; do
    # Every run starts from the seeds alone: libFuzzer reads its whole corpus before the time
    # limit starts, so a corpus kept across runs would make each run longer.
    corpus=$build/corpus/$target
    findings=$build/findings/$target/
    rm -rf "$corpus"
    mkdir -p "$corpus" "$findings"
    echo "fuzzing $target for $seconds s"
    # A parse touches tens of thousands of coverage features. With libFuzzer's default threshold
    # every feature seen fewer than 255 times counts as rare, and keeping their counts costs far
    # more than the parse; a threshold of 2 keeps only the rarest and the scheduling by them.
    # Inputs nested to the limit take a hundred times longer than most; scaling each input's
    # share of the mutations by its speed keeps them in the corpus without their taking most of
    # the time.
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=5 \
        -rss_limit_mb=4096 -entropic_feature_frequency_threshold=2 \
        -entropic_scale_per_exec_time=1 -dict="$build/words.dict" \
        -artifact_prefix="$findings" -print_final_stats=1 \
        "$corpus" "$build/seeds/$target" 2>"$build/fuzz_$target.log" || {
        status=$?
        tail -n 60 "$build/fuzz_$target.log"
        echo "fuzz_$target failed (exit $status); the input is in $findings" >&2
        exit "$status"
    }
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/fuzz_$target.log" || true
done

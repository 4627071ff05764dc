#pragma once

// The measuring loops the benchmarks of whole texts share.

#include <vq/system/parse/SystemParse.hpp>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <exception>
#include <string>

namespace vq {
namespace bench {

// Fills a new target with fill once per iteration; bytes is the size of the text it reads. A
// refusal ends the benchmark with its message.
template <class Target, class Fill>
void fill_each_time(benchmark::State& state, std::size_t bytes, Fill const& fill) {
    for (auto _ : state) {
        Target target;
        try {
            fill(target);
        } catch (std::exception const& error) {
            state.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(target);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes));
}

// Parses text as Target once per iteration.
template <class Target>
void parse_generated(benchmark::State& state, std::string const& text) {
    fill_each_time<Target>(state, text.size(),
                           [&](Target& target) { vq::core::SystemParse()(text, target); });
}

} // namespace bench
} // namespace vq

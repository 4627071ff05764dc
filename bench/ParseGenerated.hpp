#pragma once

// The measuring loop the benchmarks of whole texts share.

#include <vq/system/parse/SystemParse.hpp>

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

namespace vq {
namespace bench {

// Parses text as Target once per iteration; a refusal ends the benchmark with its message.
template <class Target>
void parse_generated(benchmark::State& state, std::string const& text) {
    for (auto _ : state) {
        Target target;
        try {
            vq::core::SystemParse()(text, target);
        } catch (std::exception const& error) {
            state.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(target);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}

} // namespace bench
} // namespace vq

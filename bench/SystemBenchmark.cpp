// Parsing speed of whole texts of every kind, all built from one generated system of every
// section: the system's parse time must grow linearly with its size, and bundles and test
// collections must parse about as fast as the systems they hold. An expression-heavy system of
// deep equations stands beside them.

#include "ParseGenerated.hpp"

#include <support/GeneratedExpressions.hpp>
#include <support/GeneratedSystem.hpp>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using vq::bench::parse_generated;

void GeneratedSystem(benchmark::State& state) {
    parse_generated<vq::core::System>(state, vq::testing::generated_system(state.range(0)));
}

// Equations of expressions five levels deep.
void GeneratedExpressions(benchmark::State& state) {
    parse_generated<vq::core::System>(state,
                                      vq::testing::generated_expression_system(state.range(0)));
}

// The system and four subsystems.
void GeneratedBundle(benchmark::State& state) {
    parse_generated<vq::core::SystemBundle>(state,
                                            vq::testing::generated_bundle(state.range(0), 4));
}

void GeneratedTestSystems(benchmark::State& state) {
    parse_generated<vq::core::TestSystems>(state,
                                           vq::testing::generated_test_systems(state.range(0), 20));
}

// Ten entries, each a system and three subsystems.
void GeneratedTestBundles(benchmark::State& state) {
    parse_generated<vq::core::TestSystemBundles>(
        state, vq::testing::generated_test_bundles(state.range(0), 10, 3));
}

// The 1 MB system parses often enough that a busy moment of the machine does not decide its
// figure, against which the speed of the larger ones is judged.
BENCHMARK(GeneratedSystem)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(GeneratedSystem)
    ->Arg(10 << 20)
    ->Arg(40 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(GeneratedExpressions)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(GeneratedBundle)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(GeneratedTestSystems)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(GeneratedTestBundles)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

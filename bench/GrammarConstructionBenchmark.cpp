// Construction time of each entry point's grammar: the cost its first parse pays once.

#include <vq/system/parse/SystemBundleGrammar.hpp>
#include <vq/system/parse/SystemGrammar.hpp>
#include <vq/system/parse/TestSystemBundlesGrammar.hpp>
#include <vq/system/parse/TestSystemsGrammar.hpp>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using SystemGrammar = vq::core::SystemGrammar<vq::parse::Iterator>;
using SystemBundleGrammar = vq::core::SystemBundleGrammar<vq::parse::Iterator>;
using TestSystemsGrammar = vq::core::TestSystemsGrammar<vq::parse::Iterator>;
using TestSystemBundlesGrammar = vq::core::TestSystemBundlesGrammar<vq::parse::Iterator>;

// One iteration covers both building and destroying a grammar, since the pointer goes out of scope
// at the end of the loop body.
template <class Grammar>
void GrammarConstruction(benchmark::State& state) {
    for (auto _ : state) {
        // Held on the heap, so the grammar object itself takes no stack space, whatever its size.
        auto const grammar = std::make_unique<Grammar const>();
        // Passing the pointer on keeps the otherwise unused grammar from being optimised away.
        benchmark::DoNotOptimize(grammar.get());
    }
}

// The template argument as spelled here becomes part of the reported name, which the aliases above
// keep short.
BENCHMARK_TEMPLATE(GrammarConstruction, SystemGrammar)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(GrammarConstruction, SystemBundleGrammar)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(GrammarConstruction, TestSystemsGrammar)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(GrammarConstruction, TestSystemBundlesGrammar)->Unit(benchmark::kMicrosecond);

} // namespace

// Keyed insertion: one hash look-up per entry, so a section's cost grows linearly with its size
// whatever share of its keys repeat.

#include <vq/system/parse/KeyedInsert.hpp>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

lang::core::ValuePath path_of(long i) {
    std::string const name = "v" + std::to_string(i);
    lang::core::ValueTail const tail(
        lang::core::PathElementName(zvx::detail::VxIdCheck()(name.data(), name.size())),
        boost::none);
    return lang::core::ValuePath(lang::core::ContainerPath(), tail);
}

// count entries of which every tenth repeats an earlier key.
std::vector<vq::core::ValuesV::value_type> entries_with_repeats(long count) {
    std::vector<vq::core::ValuesV::value_type> entries;
    for (long i = 0; i < count; ++i)
        entries.emplace_back(path_of(i % 10 == 9 ? i / 2 : i), vq::core::Value());
    return entries;
}

// The entries as a values section files them while it is read.
void KeyedInsertion(benchmark::State& state) {
    auto const entries = entries_with_repeats(state.range(0));
    for (auto _ : state) {
        vq::core::ValuesV section;
        for (auto const& entry : entries)
            section.insert(section.end(), entry);
        vq::core::Values values;
        section.hand_over(values);
        benchmark::DoNotOptimize(values);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(KeyedInsertion)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

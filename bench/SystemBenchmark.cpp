// Parsing speed of whole system texts: a generated system of every section, whose parse time must
// grow linearly with its size.

#include <vq/system/parse/SystemParse.hpp>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// An expression of realistic depth over the names of block i.
std::string formula(std::mt19937& random, std::string const& b) {
    static char const* const shapes[] = {
        "{b}.x * ({b}.k - {b}.u[2]) + sqrt({b}.y)", "({b}.c > 0 ? {b}.x : -{b}.y) / {b}.k",
        "{b}.a.b' * {b}.m + 2.5e-3 * {b}.n ^ 2",    "!{b}.on && ({b}.x <= {b}.hi || {b}.z)",
        "atan2({b}.x, {b}.y) - abs({b}.u[1] - 1)",  "{b}.p{1} + [1, 2; 3, 4] * {b}.v"};
    std::string text = shapes[std::uniform_int_distribution<int>(0, 5)(random)];
    for (std::size_t at = text.find("{b}"); at != std::string::npos; at = text.find("{b}", at))
        text.replace(at, 3, b);
    return text;
}

std::string origin(unsigned long i) {
    return "{1," + std::to_string(i % 7) + "," + std::to_string(i) + ",[{" +
           std::to_string(i % 1000) + ",1},{" + std::to_string(i % 1000) + ",40})}";
}

// Blocks of entries, each block a few names with one value of every kind, observables,
// equations, an event with an else-event, an instance and a zero crossing, until the text has
// about size bytes.
std::string generated_system(long size) {
    std::mt19937 random(7);
    std::string values, observables, instances, equations, initial, events, zcs;
    long block = 0;
    while (static_cast<long>(values.size() + observables.size() + instances.size() +
                             equations.size() + initial.size() + events.size() + zcs.size()) <
           size) {
        std::string const b = "blk" + std::to_string(block);
        std::string const o = origin(static_cast<unsigned long>(block));
        values += "  " + b + ".c ConstantValue [1, 2, 3] :: " + o + "\n" + "  " + b +
                  ".p Parameter array<real, 3>\n" + "  " + b + ".d DerivedParameter " +
                  formula(random, b) + " :: " + o + "\n" + "  " + b + ".x Continuous high " +
                  formula(random, b) + " 1e-6 #state :: " + o +
                  " [0, 100] <-:INFO{alias,CONTAINER:" + b + ".inner,OBJECT_NOTE:3}\n" + "  " + b +
                  ".q Discrete low " + formula(random, b) + " :: " + o + "\n" + "  " + b +
                  ".u Input real \"m/s^2\" :: " + o + "\n" + "  " + b + ".m Mode " + b +
                  ".q > 0 {" + o + "}\n" + "  " + b + ".l Delayed " + b + ".x 0.1 0 10 :: " + o +
                  "\n" + "  " + b + ".e DiscreteExplicit required " + b + ".q " +
                  formula(random, b) + "\n" + "  " + b + ".k Cache " + formula(random, b) + "\n" +
                  "  " + b + ".y Intermediate " + formula(random, b) + " :: " + o + "\n" + "  " +
                  b + ".s SampleHit 0.01 0\n";
        observables += "  " + b + ".out #output #logged " + b + ".x \"m\" \"m\" high " + b +
                       ".x 1 nominal=value 3 :: " + o + "\n";
        instances +=
            "  <" + b + ".sub> lib.block(gain = " + formula(random, b) + ", n = 3) :: " + o + "\n";
        equations += "  " + formula(random, b) + " == " + formula(random, b) + " #eq;\n";
        initial += "  " + b + ".x == 1 required;\n";
        events += "  when " + b + ".x > " + b + ".hi { " + b + ".on == false } {} else when " + b +
                  ".x < 0 { " + b + ".on == true } {}\n";
        zcs += "  " + b + ".x - " + b + ".hi rising {" + o + "}\n";
        ++block;
    }
    return "% generated\nvalues {\n" + values + "}\nobservables {\n" + observables +
           "}\nsubsystem_instances {\n" + instances + "}\nequations {\n" + equations +
           "}\ninitial_equations {\n" + initial + "}\nevents {\n" + events + "}\nzcs {\n" + zcs +
           "}\n";
}

void GeneratedSystem(benchmark::State& state) {
    std::string const text = generated_system(state.range(0));
    for (auto _ : state) {
        vq::core::System system;
        try {
            vq::core::SystemParse()(text, system);
        } catch (std::exception const& error) {
            state.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(system);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}

BENCHMARK(GeneratedSystem)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Arg(40 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace

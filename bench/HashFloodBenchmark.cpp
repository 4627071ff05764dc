// Texts whose keys collide under the fixed hashes the tables once used, beside texts of random
// keys of the same length: keyed tables must read both in about the same time, where the fixed
// hashes made the colliding ones cost the square of their number.

#include "ParseGenerated.hpp"

#include <support/CollidingKeys.hpp>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t kMostEntries = 100000;

enum class Shape { Values, Equations, Instances, Subsystems, Reals };

// The identifiers of the texts, the colliding or the random ones; made once, for the largest
// text, of which the smaller take the first.
std::vector<std::string> const& identifiers(bool colliding) {
    static std::vector<std::string> const crafted =
        vq::testing::identifiers_colliding_in_std_hash(kMostEntries);
    static std::vector<std::string> const random = vq::testing::random_identifiers(kMostEntries);
    return colliding ? crafted : random;
}

std::vector<double> const& reals(bool colliding) {
    static std::vector<double> const crafted =
        vq::testing::reals_colliding_in_old_mix(kMostEntries);
    static std::vector<double> const random = vq::testing::random_reals(kMostEntries);
    return colliding ? crafted : random;
}

std::string entry(Shape shape, std::size_t i, bool colliding) {
    if (shape == Shape::Reals)
        return "  x == " + vq::testing::real_literal(reals(colliding)[i]) + ";\n";
    std::string const& key = identifiers(colliding)[i];
    switch (shape) {
    case Shape::Values:
        return "  " + key + ".v Parameter real\n";
    case Shape::Equations:
        return "  " + key + ".v == 1;\n";
    case Shape::Instances:
        return "  <" + key + ".c> lib.f()\n";
    default:
        return "  " + key + " {}\n";
    }
}

std::string text(Shape shape, std::size_t entries, bool colliding) {
    static char const* const sections[] = {"values", "equations", "subsystem_instances",
                                           "subsystems", "equations"};
    std::string text = std::string(sections[static_cast<int>(shape)]) + " {\n";
    for (std::size_t i = 0; i < entries; ++i)
        text += entry(shape, i, colliding);
    return text + "}\n";
}

void HashFlood(benchmark::State& state, Shape shape, bool colliding) {
    std::string const parsed = text(shape, static_cast<std::size_t>(state.range(0)), colliding);
    if (shape == Shape::Subsystems)
        vq::bench::parse_generated<vq::core::SystemBundle>(state, parsed);
    else
        vq::bench::parse_generated<vq::core::System>(state, parsed);
}

// HashFlood/<shape>/<crafted or random>/<entries>.
int const registered = [] {
    struct Named {
        char const* name;
        Shape shape;
    };
    for (Named const named : {Named{"values", Shape::Values}, Named{"equations", Shape::Equations},
                              Named{"instances", Shape::Instances},
                              Named{"subsystems", Shape::Subsystems}, Named{"reals", Shape::Reals}})
        for (bool const colliding : {true, false}) {
            std::string const name =
                std::string("HashFlood/") + named.name + (colliding ? "/crafted" : "/random");
            benchmark::RegisterBenchmark(name.c_str(),
                                         [named, colliding](benchmark::State& state) {
                                             HashFlood(state, named.shape, colliding);
                                         })
                ->Arg(20000)
                ->Arg(kMostEntries)
                ->Unit(benchmark::kMillisecond);
        }
    return 0;
}();

} // namespace

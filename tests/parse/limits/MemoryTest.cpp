// Peak memory of a parse, measured as the growth of the process's resident set from just before
// the parse to its peak during it: a 40 MB system of every section and an expression-heavy system
// of deep equations must each be read within 10 times their size, and a text of each shape of
// entry within the bound of its kind.

#include <support/EntryPointCases.hpp>
#include <support/GeneratedExpressions.hpp>
#include <support/GeneratedSystem.hpp>
#include <support/MemoryShapes.hpp>
#include <support/PeakMemory.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

namespace vq {
namespace testing {

// A shape shows as its name in the names of the tests, not as its bytes.
void PrintTo(MemoryShape const& shape, std::ostream* out) {
    *out << shape.name;
}

} // namespace testing
} // namespace vq

namespace {

// The peak growth of the resident set while work runs, or -1 where it is no measure of the
// parser.
template <class Work>
long measured_growth(Work&& work) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer's shadow memory and quarantine are no measure of the parser.
    return -1;
#endif
    return vq::testing::peak_resident_growth(std::forward<Work>(work));
}

void expect_growth_within(long growth, std::string const& text, long times) {
    ::testing::Test::RecordProperty("text_bytes", static_cast<int>(text.size()));
    ::testing::Test::RecordProperty("peak_growth_bytes", static_cast<int>(growth));
    EXPECT_LE(growth, times * static_cast<long>(text.size()))
        << "peak growth " << growth << " bytes for a text of " << text.size() << " bytes";
}

// Parses text as a system and expects the peak growth of the resident set within times its size.
void expect_parse_within(std::string const& text, long times) {
    vq::core::System system;
    long const growth = measured_growth([&] { vq::core::SystemParse()(text, system); });
    if (growth < 0)
        GTEST_SKIP() << "the peak resident set cannot be measured here";
    expect_growth_within(growth, text, times);
    EXPECT_FALSE(system.equations().empty());
}

TEST(Memory, A40MegabyteSystemParsesWithinTenTimesItsSize) {
    expect_parse_within(vq::testing::generated_system(40 << 20), 10);
}

TEST(Memory, AnExpressionHeavySystemParsesWithinTenTimesItsSize) {
    expect_parse_within(vq::testing::generated_expression_system(10 << 20), 10);
}

// The bounds the README states, over the text's size, with a margin for the allocator and the
// system: ordinary texts, and dense ones of chains, lists and nestings as long as the text or the
// nesting limit allows.
constexpr long kOrdinaryTimes = 24;
constexpr long kDenseTimes = 80;

class MemoryShapes : public ::testing::TestWithParam<vq::testing::MemoryShape> {};

TEST_P(MemoryShapes, ATextOfOneShapeParsesWithinTheBoundOfItsKind) {
    vq::testing::MemoryShape const& shape = GetParam();
    std::string const text = vq::testing::shape_text(shape, 4 << 20);
    vq::testing::ParsedShape parsed;
    bool refused = false;
    long const growth =
        measured_growth([&] { refused = !vq::testing::parse_shape(shape, text, parsed); });
    if (growth < 0)
        GTEST_SKIP() << "the peak resident set cannot be measured here";
    EXPECT_EQ(refused, shape.refused);
    expect_growth_within(growth, text, shape.dense ? kDenseTimes : kOrdinaryTimes);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, MemoryShapes,
                         ::testing::ValuesIn(vq::testing::memory_shapes()),
                         [](auto const& info) { return info.param.name; });

} // namespace

// Peak memory of a parse, measured as the growth of the process's resident set from just before
// the parse to its peak during it: a 40 MB system of every section and an expression-heavy system
// of deep equations must each be read within 10 times their size.

#include <support/EntryPointCases.hpp>
#include <support/GeneratedExpressions.hpp>
#include <support/GeneratedSystem.hpp>
#include <support/PeakMemory.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

// Parses text as a system and expects the peak growth of the resident set within times its size.
void expect_parse_within(std::string const& text, long times) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory and quarantine are no measure of the parser";
#endif
    vq::core::System system;
    long const growth =
        vq::testing::peak_resident_growth([&] { vq::core::SystemParse()(text, system); });
    if (growth < 0)
        GTEST_SKIP() << "the peak resident set cannot be measured here";
    ::testing::Test::RecordProperty("text_bytes", static_cast<int>(text.size()));
    ::testing::Test::RecordProperty("peak_growth_bytes", static_cast<int>(growth));
    EXPECT_LE(growth, times * static_cast<long>(text.size()))
        << "peak growth " << growth << " bytes for a text of " << text.size() << " bytes";
    EXPECT_FALSE(system.equations().empty());
}

TEST(Memory, A40MegabyteSystemParsesWithinTenTimesItsSize) {
    expect_parse_within(vq::testing::generated_system(40 << 20), 10);
}

TEST(Memory, AnExpressionHeavySystemParsesWithinTenTimesItsSize) {
    expect_parse_within(vq::testing::generated_expression_system(10 << 20), 10);
}

} // namespace

// Peak memory of a parse, measured as the growth of the process's resident set from just before
// the parse to its peak during it: a 40 MB system of every section and an expression-heavy system
// of deep equations must each be read within 10 times their size.

#include <support/EntryPointCases.hpp>
#include <support/GeneratedExpressions.hpp>
#include <support/GeneratedSystem.hpp>

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A field of /proc/self/status in bytes, or -1 where the system has none.
long status_bytes(std::string const& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long kib = -1;
            value >> kib;
            return kib < 0 ? -1 : kib * 1024;
        }
    return -1;
}

// Sets the peak resident set to the current one; false where the system does not allow it.
bool reset_peak_resident_set() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// Parses text as a system and expects the peak growth of the resident set within times its size.
void expect_parse_within(std::string const& text, long times) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory and quarantine are no measure of the parser";
#endif
#if defined(__GLIBC__)
    // Hands the heap's free memory back to the system, so that what an earlier test freed does
    // not count as resident before the parse and then serve it unseen.
    malloc_trim(0);
#endif
    if (!reset_peak_resident_set() || status_bytes("VmRSS") < 0 || status_bytes("VmHWM") < 0)
        GTEST_SKIP() << "the peak resident set cannot be measured here";
    long const before = status_bytes("VmRSS");
    vq::core::System system;
    vq::core::SystemParse()(text, system);
    long const growth = status_bytes("VmHWM") - before;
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

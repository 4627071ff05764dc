/*
 * Runs the same tests for each target type in AllKinds, taking the sample text from Kind, so that
 * blank texts, failures and parallel use behave alike for systems, bundles and both test
 * collections.
 */
#include "Collections.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vq::testing::Kind;
using vq::testing::Refusal;

template <class Target>
class EveryKind : public ::testing::Test {};
TYPED_TEST_SUITE(EveryKind, vq::testing::AllKinds, vq::testing::KindName);

TYPED_TEST(EveryKind, EmptyAndWhitespaceTextsGiveTheEmptyTarget) {
    for (std::string const text : {"", " ", "\t\n\v\f\r ", "\r\n\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(vq::testing::parse<TypeParam>(text), TypeParam());
    }
    // Shows that filled differs from an empty target; otherwise the tests that expect its content
    // to be kept would prove nothing.
    EXPECT_NE(vq::testing::parse<TypeParam>(Kind<TypeParam>::filled), TypeParam());
}

TYPED_TEST(EveryKind, EveryFailureLeavesTheTargetAsItWas) {
    TypeParam target = vq::testing::parse<TypeParam>(Kind<TypeParam>::filled);
    std::string const filled = Kind<TypeParam>::filled;
    // A byte order mark, a NUL, and a no-break space in UTF-8 do not count as whitespace, and a
    // comment line needs its line end.
    for (std::string const& bad :
         {std::string("\xEF\xBB\xBF") + filled, filled + '\0', filled + " x",
          std::string("% no line end"), std::string("\xC2\xA0") + filled})
        vq::testing::expect_refused(bad, target, Refusal::syntax);
}

TYPED_TEST(EveryKind, ParsesFromSeveralThreadsLikeInSequence) {
    std::string const filled = Kind<TypeParam>::filled;
    std::vector<std::string> const texts = {"", filled, filled + " %"};
    auto const outcome = [](std::string const& text) {
        return vq::testing::outcome_of<TypeParam>(
            [&](TypeParam& target) { vq::core::SystemParse()(text, target); });
    };
    // One text must succeed with content and one must fail before the threads start, so the
    // comparison covers both results.
    EXPECT_NE(outcome(texts[1]).target, TypeParam());
    EXPECT_NE(outcome(texts[2]).error, "");
    vq::testing::expect_same_in_threads(texts, outcome);
}

} // namespace

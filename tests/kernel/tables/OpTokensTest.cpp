// The tokens taken from the operator templates, which the expression grammar reads and the
// expression printer writes.

#include <lang/core/Op.hpp>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace op = lang::core::op;

// One operator's expected tokens; an empty string means that the operator has no such form.
struct TokensCase {
    op::Id id;
    bool infixLevel;
    std::string infix, prefix, postfix;
};

TEST(OpTokens, EachTemplateGivesTheTokensOfItsForms) {
    // A binary operator's postfix repeats its infix token with spaces and the placeholder for the
    // right operand, as in " + %1". Transpose has a bare postfix, and Sin and Atan2 have no tokens
    // at all.
    std::vector<TokensCase> const cases = {
        {op::Plus, true, "+", "", " + %1"},      {op::Or, true, "||", "", " || %1"},
        {op::Rdivide, true, "./", "", " ./ %1"}, {op::Power, true, ".^", "", " .^ %1"},
        {op::Uminus, false, "", "-", ""},        {op::Not, false, "", "!", ""},
        {op::Transpose, false, "", "", "'"},     {op::Sin, false, "", "", ""},
        {op::Atan2, false, "", "", ""},
    };
    for (TokensCase const& c : cases) {
        SCOPED_TRACE(op::format(c.id));
        op::Tokens const& tokens = op::tokens(c.id);
        EXPECT_EQ(tokens.infixLevel, c.infixLevel);
        EXPECT_EQ(tokens.infix, c.infix);
        EXPECT_EQ(tokens.prefix, c.prefix);
        EXPECT_EQ(tokens.postfix, c.postfix);
    }
}

TEST(OpTokens, AreTakenOnceAndRefuseAnIdOutsideTheTable) {
    // Comparing addresses shows that both calls return the same stored object, not a fresh one.
    EXPECT_EQ(&op::tokens(op::Plus), &op::tokens(op::Plus));
    // op::count is the first value past the table and -1 lies below it, so both ends of the range
    // are checked.
    EXPECT_THROW(op::tokens(static_cast<op::Id>(op::count)), std::out_of_range);
    EXPECT_THROW(op::tokens(static_cast<op::Id>(-1)), std::out_of_range);
}

} // namespace

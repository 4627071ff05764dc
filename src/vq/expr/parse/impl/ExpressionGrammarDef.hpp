#pragma once

#include <vq/expr/parse/impl/ConditionalGrammar.hpp>
#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/ParseMemo.hpp>
#include <vq/expr/parse/impl/PrimaryExpressionGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

#include <boost/fusion/include/std_pair.hpp>

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace vq {
namespace core {
namespace expression_detail {

// The operators of each precedence key that have an infix template, in ascending id order.
using LevelMap = std::map<unsigned long, std::vector<lang::core::op::Id>>;

// The infix token of each operator ("" where it has none) and the level map.
void derive_infix_levels(std::vector<std::string>& tokens, LevelMap& levels);
// The token of an operator as a prefix (postfix) operator, "" where it has none.
std::string prefix_token(lang::core::op::Id op);
std::string postfix_token(lang::core::op::Id op);

} // namespace expression_detail

template <class Iterator>
ExpressionGrammar<Iterator>::ExpressionGrammar()
    : ExpressionGrammar::base_type(mExpression) {
    using namespace parse::terminals;
    using lang::core::op::Id;
    namespace detail = expression_detail;

    mPrimaryExpressionGrammar.reset(new PrimaryExpressionGrammar<Iterator>(*this));

    std::vector<std::string> tokens;
    detail::LevelMap levels;
    detail::derive_infix_levels(tokens, levels);

    parse::add_keyword(mPostfixOps, detail::postfix_token(lang::core::op::Transpose),
                       lang::core::op::Transpose);
    for (Id op : {lang::core::op::Uminus, lang::core::op::Uplus, lang::core::op::Not})
        parse::add_keyword(mPrefixOps, detail::prefix_token(op), op);

    mIndexList = mExpression % ',';
    mBlockIndex = lit("#[") >> mExpression >> ']';
    mArrayIndex = lit("@[") >> mIndexList >> ']';
    mScalarIndex = '[' >> mIndexList >> ']';
    mExtract = '{' >> ulong_ >> '}';
    mPostfixOperator = mPostfixOps;
    mPostfixElement = mBlockIndex | mArrayIndex | mScalarIndex | mExtract | mPostfixOperator;
    // Most operands have no postfix element: an element is tried only where the next byte can
    // begin one, skipping whitespace as each element does.
    mPostfixExpression =
        PostfixChain<Iterator>(mPrimaryExpressionGrammar->mPrimaryExpression, mPostfixElement,
                               "#@[{" + parse::FirstBytes().of(mPostfixOps));
    mPostfixExpression.name("mPostfixExpression");

    // The levels of the precedence keys in [lo, hi) over operand, tightest first.
    auto const infixLevels = [&](Rule<Expression> const& operand, unsigned long lo,
                                 unsigned long hi) {
        InfixLevels<Iterator> chains(operand);
        for (auto const& [key, ops] : levels) {
            if (key < lo || key >= hi)
                continue;
            std::size_t const slot = mLevelCount;
            if (slot == kLevelSlots)
                throw std::length_error("more operator precedence levels than slots");
            for (Id op : ops)
                parse::add_keyword(mLevelTables[slot], tokens[op], op);
            chains.add_level(mLevelTables[slot], parse::FirstBytes().of(mLevelTables[slot]));
            mLevelCount = slot + 1;
        }
        return chains;
    };

    unsigned long const prefixKey = lang::core::op::precidence(lang::core::op::Uminus);
    mHighInfixExpression = infixLevels(mPostfixExpression, 0, prefixKey);
    mHighInfixExpression.name("mHighInfixExpression");

    mPrefixOpV = mPrefixOps >> mUnaryExpression;
    mPrefixOp = mPrefixOpV;
    parse::limit_nesting(mPrefixOp);
    mPrefixOp.name("mPrefixOp");
    // Most operands begin with no prefix operator: the form is tried only where one can begin.
    std::string const prefixStart =
        parse::FirstBytes::definition(parse::FirstBytes().of(mPrefixOps));
    mUnaryExpression = (&char_(prefixStart) >> mPrefixOp) | mHighInfixExpression;
    mUnaryExpression.name("mUnaryExpression");

    mLowLevels =
        infixLevels(mUnaryExpression, prefixKey, std::numeric_limits<unsigned long>::max());
    mConditionalGrammar.reset(new ConditionalGrammar<Iterator>(mLowLevels, mExpression));
    mLowInfixExpression = mConditionalGrammar->mConditional;
    mLowInfixExpression.name("mLowInfixExpression");

    mExpression = mLowInfixExpression;
    parse::limit_nesting(mExpression);
    parse::remember(mExpression);
    mExpression.name("mExpression");
}

template <class Iterator>
ExpressionGrammar<Iterator>::~ExpressionGrammar() = default;

} // namespace core
} // namespace vq

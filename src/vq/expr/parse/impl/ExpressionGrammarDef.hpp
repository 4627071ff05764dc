#pragma once

#include <vq/expr/parse/impl/ConditionalGrammar.hpp>
#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/OperatorChains.hpp>
#include <vq/expr/parse/impl/PrimaryExpressionGrammar.hpp>
#include <vq/expr/parse/impl/SessionParsers.hpp>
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

LevelMap infix_levels();

} // namespace expression_detail

template <class Iterator>
ExpressionGrammar<Iterator>::ExpressionGrammar()
    : ExpressionGrammar::base_type(mExpression) {
    using namespace parse::terminals;
    using lang::core::op::Id;
    namespace detail = expression_detail;

    mPrimaryExpressionGrammar.reset(new PrimaryExpressionGrammar<Iterator>(*this));

    detail::LevelMap const levels = detail::infix_levels();

    parse::add_keyword(mPostfixOps, lang::core::op::tokens(lang::core::op::Transpose).postfix,
                       lang::core::op::Transpose);
    for (Id op : {lang::core::op::Uminus, lang::core::op::Uplus, lang::core::op::Not})
        parse::add_keyword(mPrefixOps, lang::core::op::tokens(op).prefix, op);

    mIndexList = parse::nesting_counted(mExpression % ',');
    mBlockIndex = lit("#[") >> parse::nesting_counted(mExpression) >> ']';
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
                parse::add_keyword(mLevelTables[slot], lang::core::op::tokens(op).infix, op);
            chains.add_level(mLevelTables[slot], parse::FirstBytes().of(mLevelTables[slot]));
            mLevelCount = slot + 1;
        }
        return chains;
    };

    unsigned long const prefixKey = lang::core::op::precidence(lang::core::op::Uminus);
    mHighInfixExpression = infixLevels(mPostfixExpression, 0, prefixKey);
    mHighInfixExpression.name("mHighInfixExpression");

    mPrefixOpV = mPrefixOps >> parse::nesting_counted(mUnaryExpression);
    mPrefixOp = mPrefixOpV;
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

    // Not counted: an expression nests only inside the constructs that count.
    mExpression = parse::memoized(mLowInfixExpression);
    mExpression.name("mExpression");
}

template <class Iterator>
ExpressionGrammar<Iterator>::~ExpressionGrammar() = default;

} // namespace core
} // namespace vq

#pragma once

#include <vq/expr/parse/impl/ConditionalGrammar.hpp>
#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/KeywordTable.hpp>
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
    // Most operands have no postfix element: the choice is tried only where the next byte can
    // begin one, skipping whitespace as each element does.
    std::string const postfixStart =
        parse::FirstBytes::definition("#@[{" + parse::FirstBytes().of(mPostfixOps));
    mPostfixElement = &char_(postfixStart) >>
                      (mBlockIndex | mArrayIndex | mScalarIndex | mExtract | mPostfixOperator);
    mPostfixExpressionV = mPrimaryExpressionGrammar->mPrimaryExpression >> *mPostfixElement;
    mPostfixExpression = mPostfixExpressionV;
    mPostfixExpression.name("mPostfixExpression");

    // Builds one level per precedence key in [lo, hi), tightest first, each over the one before.
    auto const addInfixLevels = [&](Rule<Expression> const& base, unsigned long lo,
                                    unsigned long hi) -> Rule<Expression> const& {
        Rule<Expression> const* previous = &base;
        for (auto const& [key, ops] : levels) {
            if (key < lo || key >= hi)
                continue;
            std::size_t const slot = mLevelCount;
            if (slot == kLevelSlots)
                throw std::length_error("more operator precedence levels than slots");
            for (Id op : ops)
                parse::add_keyword(mLevelTables[slot], lang::core::op::tokens(op).infix, op);
            mLevelChainsV[slot] = *previous >> *(mLevelTables[slot] >> *previous);
            mLevels[slot] = mLevelChainsV[slot];
            previous = &mLevels[slot];
            mLevelCount = slot + 1;
        }
        return *previous;
    };

    unsigned long const prefixKey = lang::core::op::precidence(lang::core::op::Uminus);
    mHighInfixExpression = addInfixLevels(mPostfixExpression, 0, prefixKey);
    mHighInfixExpression.name("mHighInfixExpression");

    mPrefixOpV = mPrefixOps >> parse::nesting_counted(mUnaryExpression);
    mPrefixOp = mPrefixOpV;
    mPrefixOp.name("mPrefixOp");
    mUnaryExpression = mPrefixOp | mHighInfixExpression;
    mUnaryExpression.name("mUnaryExpression");

    Rule<Expression> const& loosest =
        addInfixLevels(mUnaryExpression, prefixKey, std::numeric_limits<unsigned long>::max());
    mConditionalGrammar.reset(new ConditionalGrammar<Iterator>(loosest, mExpression));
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

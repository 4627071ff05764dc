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
                parse::add_keyword(mLevelTables[slot], tokens[op], op);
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

    mPrefixOpV = mPrefixOps >> mUnaryExpression;
    mPrefixOp = parse::nesting_counted(mPrefixOpV);
    mPrefixOp.name("mPrefixOp");
    mUnaryExpression = mPrefixOp | mHighInfixExpression;
    mUnaryExpression.name("mUnaryExpression");

    Rule<Expression> const& loosest =
        addInfixLevels(mUnaryExpression, prefixKey, std::numeric_limits<unsigned long>::max());
    mConditionalGrammar.reset(new ConditionalGrammar<Iterator>(loosest, mExpression));
    mLowInfixExpression = mConditionalGrammar->mConditional;
    mLowInfixExpression.name("mLowInfixExpression");

    mExpression = parse::memoized(parse::nesting_counted(mLowInfixExpression));
    mExpression.name("mExpression");
}

template <class Iterator>
ExpressionGrammar<Iterator>::~ExpressionGrammar() = default;

} // namespace core
} // namespace vq

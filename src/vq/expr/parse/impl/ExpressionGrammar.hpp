#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <vq/core/Expression.hpp>

#include <boost/container/small_vector.hpp>
#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/spirit/include/qi_symbols.hpp>
#include <boost/variant/variant.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vq {
namespace core {

// The first operand of a chain of one operator level, then each operator with its right operand.
// Most chains are a few operators long: those are kept in place, without an allocation.
struct InfixChainV {
    Expression first;
    boost::container::small_vector<std::pair<lang::core::op::Id, Expression>, 4> rest;
};

// One parsed index form: the value it read; T names the node it builds.
template <class T, class A>
struct IndexV {
    A value;

    IndexV() = default;
    template <class P, class = std::enable_if_t<std::is_constructible<A, P const&>::value>>
    IndexV(P const& parsed)
        : value(parsed) {}
};

using BlockIndexV = IndexV<lang::core::tmpl::BlockIndex<Expression>, Expression>;
using ArrayIndexV = IndexV<lang::core::tmpl::ArrayIndex<Expression>, Expressions1>;
using ScalarIndexV = IndexV<lang::core::tmpl::ScalarIndex<Expression>, Expressions1>;
using ExtractV = IndexV<lang::core::tmpl::Extract<Expression>, unsigned long>;
using PostfixElementV =
    boost::variant<BlockIndexV, ArrayIndexV, ScalarIndexV, ExtractV, lang::core::op::Id>;

struct PrefixOpV {
    lang::core::op::Id op = lang::core::op::Uminus;
    Expression operand;
};

// The operator node, after checking the operand count of an operator without an accumulating
// form; throws lang::core::InvalidOpArity.
lang::core::tmpl::Op<Expression, true> make_op(lang::core::op::Id op, Expressions operands);

// Folds a chain by the binding of its first operator; a chain without operators is its operand.
void fold_infix(Expression& out, InfixChainV&& chain);
// The node a postfix element makes of the expression before it.
Expression apply_postfix(PostfixElementV const& element, Expression current);
// The prefix operator node, or for an ambiguous operator before a real constant, the constant
// the operator makes of it.
void apply_prefix(Expression& out, PrefixOpV&& parsed);

void transform(Expression& out, PrefixOpV&& parsed);

template <class Iterator>
struct PrimaryExpressionGrammar;
template <class Iterator>
struct ConditionalGrammar;

// One formula: operator levels derived from the kernel's operator table, over prefix and postfix
// forms, over the primary forms; conditionals on top.
template <class Iterator>
struct ExpressionGrammar : boost::spirit::qi::grammar<Iterator, Expression(), parse::Skipper> {
    static constexpr std::size_t kLevelSlots = 10;

    ExpressionGrammar();
    ~ExpressionGrammar();
    ExpressionGrammar(ExpressionGrammar const&) = delete;
    ExpressionGrammar& operator=(ExpressionGrammar const&) = delete;

    template <class T>
    using Rule = lang::core::RuleBase<T()>;
    using OpTable = boost::spirit::qi::symbols<char, lang::core::op::Id>;

    OpTable mPostfixOps;
    OpTable mPrefixOps;
    std::unique_ptr<PrimaryExpressionGrammar<Iterator>> mPrimaryExpressionGrammar;
    Rule<Expressions> mIndexList;
    Rule<BlockIndexV> mBlockIndex;
    Rule<ArrayIndexV> mArrayIndex;
    Rule<ScalarIndexV> mScalarIndex;
    Rule<ExtractV> mExtract;
    Rule<lang::core::op::Id> mPostfixOperator;
    Rule<PostfixElementV> mPostfixElement;
    Rule<Expression> mPostfixExpression;
    Rule<PrefixOpV> mPrefixOpV;
    Rule<Expression> mPrefixOp;
    Rule<Expression> mUnaryExpression;
    OpTable mLevelTables[kLevelSlots];
    unsigned long mLevelCount = 0;
    // The low levels over mUnaryExpression: the operand of the conditional.
    Rule<Expression> mLowLevels;
    std::unique_ptr<ConditionalGrammar<Iterator>> mConditionalGrammar;
    Rule<Expression> mHighInfixExpression;
    Rule<Expression> mLowInfixExpression;
    Rule<Expression> mExpression;
};

extern template struct ExpressionGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

BOOST_FUSION_ADAPT_STRUCT(vq::core::InfixChainV, first, rest)
BOOST_FUSION_ADAPT_STRUCT(vq::core::PrefixOpV, op, operand)

#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <vq/core/Expression.hpp>

#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/optional.hpp>
#include <boost/spirit/include/qi_symbols.hpp>

#include <string>

namespace vq {
namespace core {

// The keyword, then- and else-expression that may follow a condition.
struct ConditionalBranchesV {
    lang::core::ConditionalId id = lang::core::ConditionalId::Conditional;
    Expression then;
    Expression otherwise;
};

// A condition and, when a conditional keyword follows it, the branches. The condition is read
// once whether or not a keyword follows.
struct ConditionalV {
    Expression condition;
    boost::optional<ConditionalBranchesV> branches;
};

Expression make_conditional(Expression c, Expression t, Expression e);
Expression make_array_conditional(Expression c, Expression t, Expression e);

// Files each conditional keyword under its id; a keyword already filed keeps its first id.
void add_conditional_keywords(boost::spirit::qi::symbols<char, lang::core::ConditionalId>& table);

// The condition alone, or the node its conditional keyword builds.
void transform(Expression& out, ConditionalV&& parsed);

// condition ("?" | ".?") expression ":" expression, or the condition alone.
template <class Iterator>
struct ConditionalGrammar : boost::spirit::qi::grammar<Iterator, Expression(), parse::Skipper> {
    using ExpressionRule = lang::core::RuleBase<Expression()>;

    ConditionalGrammar(ExpressionRule const& operand, ExpressionRule const& expression);

    boost::spirit::qi::symbols<char, lang::core::ConditionalId> mConditionalIds;
    lang::core::RuleBase<ConditionalV()> mConditionalV;
    ExpressionRule mConditional;
};

extern template struct ConditionalGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

BOOST_FUSION_ADAPT_STRUCT(vq::core::ConditionalBranchesV, id, then, otherwise)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ConditionalV, condition, branches)

/*
 * Sets up the rule for a condition with optional branches from two rules passed in. Spirit refers
 * to such rules by reference, so both must outlive this grammar.
 */
#pragma once

#include <vq/expr/parse/impl/ConditionalGrammar.hpp>
#include <vq/expr/parse/impl/SessionParsers.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
ConditionalGrammar<Iterator>::ConditionalGrammar(ExpressionRule const& operand,
                                                 ExpressionRule const& expression)
    : ConditionalGrammar::base_type(mConditional) {
    add_conditional_keywords(mConditionalIds);
    // The optional part matches as a whole or not at all: if the ':' is missing, the rule still
    // succeeds with the condition alone and leaves the keyword unread.
    mConditionalV = operand >> -(mConditionalIds >> parse::nesting_counted(expression) >> ':' >>
                                 parse::nesting_counted(expression));
    mConditionalV.name("mConditionalV");
    mConditional = mConditionalV;
    mConditional.name("mConditional");
}

} // namespace core
} // namespace vq

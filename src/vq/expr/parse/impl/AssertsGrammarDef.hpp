/*
 * Reads the asserts between two braces into a list by repeating the rule for one assert.
 */
#pragma once

#include <vq/expr/parse/impl/AssertsGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
AssertsGrammar<Iterator>::AssertsGrammar(ExpressionGrammar<Iterator>& parent)
    : AssertsGrammar::base_type(mAssert)
    , mAssertGrammar(parent) {
    // The star also accepts no assert, so an empty block gives an empty list.
    mAssert = '{' >> *mAssertGrammar.mAssert >> '}';
    mAssert.name("mAssert");
}

} // namespace core
} // namespace vq

/*
 * Defines the rules that read one assert into its parts and then convert them.
 */
#pragma once

#include <vq/expr/parse/impl/AssertGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
AssertGrammar<Iterator>::AssertGrammar(ExpressionGrammar<Iterator>& parent)
    : AssertGrammar::base_type(mAssert)
    , mParent(parent) {
    fill_assert_types(mAssertTypes);
    // The order must match the adapted members of AssertV, which Spirit fills by position. The '#'
    // literal yields no value, and there may be no tags.
    mAssertV = mParent.mExpression >> mAssertTypes >> mMessageIdGrammar.mMessageId >>
               mQuotedStringGrammar.mQuotedString >> *('#' >> mVxIdPathGrammar.mVxIdGrammar.mVxId);
    mAssert = mAssertV;
    mAssert.name("mAssert");
}

} // namespace core
} // namespace vq

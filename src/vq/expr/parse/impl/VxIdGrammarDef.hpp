/*
 * Matches an identifier and converts its text to a VxId.
 */
#pragma once

#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/expr/parse/impl/VxIdGrammar.hpp>

namespace vq {
namespace core {

template <class Iterator>
VxIdGrammar<Iterator>::VxIdGrammar()
    : VxIdGrammar::base_type(mVxId) {
    using namespace parse::terminals;
    // lexeme stops skipping inside the identifier, so "a b" yields only "a"; raw passes on the
    // matched range instead of its characters.
    mIdentifierText = raw[lexeme[alpha >> *(alnum | char_('_'))]];
    mVxId = mIdentifierText;
}

} // namespace core
} // namespace vq

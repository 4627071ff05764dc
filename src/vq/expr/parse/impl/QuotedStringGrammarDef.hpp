/*
 * Defines the scan of a quoted text and its conversion.
 */
#pragma once

#include <vq/expr/parse/impl/QuotedStringGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
QuotedStringGrammar<Iterator>::QuotedStringGrammar()
    : QuotedStringGrammar::base_type(mQuotedString) {
    using namespace parse::terminals;
    // The lexeme keeps whitespace; a backslash before any other character stays in the text.
    mQuotedText = lexeme['"' >> *((lit('\\') >> char_('"')) | ~char_('"')) >> '"'];
    mQuotedString = mQuotedText;
}

} // namespace core
} // namespace vq

/*
 * Defines the rules that read a quoted message identifier.
 */
#pragma once

#include <vq/expr/parse/impl/MessageIdGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
MessageIdGrammar<Iterator>::MessageIdGrammar()
    : MessageIdGrammar::base_type(mMessageId) {
    using namespace parse::terminals;
    // Inside lexeme nothing is skipped, so blanks between the quotes stay in the string.
    mMessageIdString = lexeme['"' >> *~char_('"') >> '"'];
    mMessageId = mMessageIdString;
}

} // namespace core
} // namespace vq

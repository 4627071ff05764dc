#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <zvx/MessageId.hpp>

#include <string>

namespace zvx {

// Runs the message-identifier test on the text between the quotes.
void transform(MessageId& target, std::string const& parsed);

} // namespace zvx

namespace vq {
namespace core {

// A message identifier in double quotes; a backslash is an ordinary byte, so it never escapes
// the closing quote.
template <class Iterator>
struct MessageIdGrammar : boost::spirit::qi::grammar<Iterator, zvx::MessageId(), parse::Skipper> {
    MessageIdGrammar();

    lang::core::RuleBase<std::string()> mMessageIdString;
    lang::core::RuleBase<zvx::MessageId()> mMessageId;
};

extern template struct MessageIdGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

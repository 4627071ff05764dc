/*
 * Turns the quoted text into a MessageId and instantiates the grammar for parse::Iterator.
 */
#include <vq/expr/parse/impl/MessageIdGrammarDef.hpp>

namespace zvx {

void transform(MessageId& target, std::string const& parsed) {
    target = detail::MessageIdCheck()(parsed.data(), parsed.size());
}

} // namespace zvx

template struct vq::core::MessageIdGrammar<vq::parse::Iterator>;

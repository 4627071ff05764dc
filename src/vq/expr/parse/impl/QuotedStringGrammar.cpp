/*
 * Turns scanned text into a QuotedString and instantiates the grammar once for the library's
 * iterator.
 */
#include <vq/expr/parse/impl/QuotedStringGrammarDef.hpp>

namespace lang {
namespace core {

void transform(QuotedString& target, std::string const& parsed) {
    std::string source;
    source.reserve(parsed.size());
    for (char const c : parsed) {
        // Other backslashes pass unchanged, so deserialize still sees their escapes.
        if (c == '"')
            source.push_back('\\');
        source.push_back(c);
    }
    QuotedString decoded(QuotedStringConversion::deserialize(source));
    target.swap(decoded);
}

} // namespace core
} // namespace lang

template struct vq::core::QuotedStringGrammar<vq::parse::Iterator>;

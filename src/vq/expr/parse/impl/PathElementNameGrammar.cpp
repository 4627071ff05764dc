/*
 * Makes a path element name from whichever form was read, quoted text or identifier, and
 * instantiates the grammar for parse::Iterator.
 */
#include <vq/expr/parse/impl/PathElementNameGrammarDef.hpp>

namespace lang {
namespace core {

void transform(PathElementName& target, QuotedString const& parsed) {
    target = PathElementName(parsed.str());
}

void transform(PathElementName& target, zvx::VxId const& parsed) {
    target = PathElementName(parsed);
}

} // namespace core
} // namespace lang

template struct vq::core::PathElementNameGrammar<vq::parse::Iterator>;

/*
 * Builds a ValueTail from its parsed name and optional index, and instantiates the grammar.
 */
#include <vq/expr/parse/impl/ValueTailGrammarDef.hpp>

namespace lang {
namespace core {

void transform(ValueTail& target, ValueTailV const& parsed) {
    target = ValueTail(parsed.name, parsed.index);
}

} // namespace core
} // namespace lang

template struct vq::core::ValueTailGrammar<vq::parse::Iterator>;

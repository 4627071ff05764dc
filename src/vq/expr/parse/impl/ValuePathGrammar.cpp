#include <vq/expr/parse/impl/ValuePathGrammarDef.hpp>

namespace lang {
namespace core {

void transform(ValuePath& target, ValuePathV const& parsed) {
    target = ValuePath(ContainerPath(parsed.containerElements), parsed.tail);
}

} // namespace core
} // namespace lang

template struct lang::core::ValuePathGrammar<vq::parse::Iterator>;

/*
 * Compiles the container path element grammar for the parser's iterator and builds each element
 * from its parsed name and index.
 */
#include <vq/expr/parse/impl/ContainerPathElementGrammarDef.hpp>

namespace lang {
namespace core {

void transform(ContainerPathElement& target, ContainerPathElementV const& parsed) {
    target = ContainerPathElement(parsed.name, parsed.index);
}

} // namespace core
} // namespace lang

template struct vq::core::ContainerPathElementGrammar<vq::parse::Iterator>;

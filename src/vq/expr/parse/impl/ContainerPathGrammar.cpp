/*
 * Compiles the container path grammar for the parser's iterator and turns the parsed element list
 * into a path.
 */
#include <vq/expr/parse/impl/ContainerPathGrammarDef.hpp>

namespace lang {
namespace core {

void transform(ContainerPath& target, std::vector<ContainerPathElement> const& parsed) {
    target = ContainerPath(parsed);
}

} // namespace core
} // namespace lang

template struct vq::core::ContainerPathGrammar<vq::parse::Iterator>;

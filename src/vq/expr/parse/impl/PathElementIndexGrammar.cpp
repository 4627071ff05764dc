/*
 * Splits the numbers of an indexed element, so that 2,3,4 becomes index 2 with size 3,4, and
 * instantiates the grammar.
 */
#include <vq/expr/parse/impl/PathElementIndexGrammarDef.hpp>

namespace lang {
namespace core {

void transform(PathElementIndex& target, std::vector<unsigned long> const& parsed) {
    target = PathElementIndex(parsed.front(), ArraySize(parsed.data() + 1, parsed.size() - 1));
}

} // namespace core
} // namespace lang

template struct vq::core::PathElementIndexGrammar<vq::parse::Iterator>;

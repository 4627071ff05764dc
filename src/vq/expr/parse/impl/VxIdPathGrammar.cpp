/*
 * Converts a parsed identifier list to a path.
 */
#include <vq/expr/parse/impl/VxIdPathGrammarDef.hpp>

namespace zvx {

void transform(BasicVxIdPath<1>& target, std::vector<VxId> const& parsed) {
    // The path is built whole before the swap, so a throwing construction leaves target unchanged.
    BasicVxIdPath<1> path(SharedVector<VxId>(parsed.begin(), parsed.end()));
    std::swap(target, path);
}

} // namespace zvx

template struct vq::core::VxIdPathGrammar<vq::parse::Iterator>;

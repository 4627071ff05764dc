/*
 * Compiles the scalar type name grammar for the parser's iterator and builds array sizes from
 * dimension lists.
 */
#include <vq/expr/parse/impl/GroundTypeGrammarDef.hpp>

namespace lang {
namespace core {

ArraySize make_array_size(std::vector<unsigned long> const& dims) {
    return ArraySize(dims.data(), dims.size());
}

} // namespace core
} // namespace lang

template struct lang::core::GroundTypeGrammar<vq::parse::Iterator>;

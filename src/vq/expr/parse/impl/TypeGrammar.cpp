/*
 * Converts what the type rules read into scalar, array and tuple types, and instantiates the
 * grammar for parse::Iterator.
 */
#include <vq/expr/parse/impl/TypeGrammarDef.hpp>

namespace lang {
namespace core {

void transform(ScalarType& target, type::Id const& parsed) {
    target = ScalarType(parsed);
}

void transform(ArrayType& target, ArrayTypeV const& parsed) {
    target = ArrayType(parsed.base, make_array_size(parsed.dims));
}

void transform(TupleType& target, Types const& parsed) {
    target = TupleType(parsed);
}

} // namespace core
} // namespace lang

template struct vq::core::TypeGrammar<vq::parse::Iterator>;

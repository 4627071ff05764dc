/*
 * Converts the parser's intermediate results into constants and tuples. Matrices and stacks are
 * put together by concatenation along a dimension counted from zero.
 */
#include <vq/expr/parse/impl/ConstantGrammarDef.hpp>

#include <lang/core/ConcatenateConstants.hpp>

#include <algorithm>

namespace lang {
namespace core {

void transform(Constant& target, ScalarConstant const& parsed) {
    target = to_constant(parsed);
}

void transform(Constant& target, std::vector<std::vector<ScalarConstant>> const& parsed) {
    std::vector<Constant> rows;
    rows.reserve(parsed.size());
    for (std::vector<ScalarConstant> const& row : parsed) {
        std::vector<Constant> elements;
        elements.reserve(row.size());
        // Each scalar becomes an array so that a row can be joined along dimension 1 and the rows
        // along dimension 0: two rows of three scalars give a 2 by 3 matrix.
        for (ScalarConstant const& element : row)
            elements.push_back(to_array(to_constant(element)));
        rows.push_back(concatenate_constants(elements, 1));
    }
    Constant matrix = concatenate_constants(rows, 0);
    // Swapped in last, so target is unchanged if a concatenation throws.
    swap(target, matrix);
}

void transform(Constant& target, Constants const& parsed) {
    unsigned long dims = 0;
    for (Constant const& item : parsed)
        dims = std::max(dims, array_size_of(item).size());
    // dims is one past the last dimension of the items, so this adds a new one: 2 by 3 items are
    // stacked along dimension 2.
    Constant stacked = concatenate_constants(parsed, dims);
    swap(target, stacked);
}

void transform(Constant& target, TypedArrayV const& parsed) {
    ArrayType type;
    transform(type, parsed);
    Constant array = indexable::Create<Constant>(type);
    swap(target, array);
}

void transform(Tuple& target, Constants const& parsed) {
    target = Tuple(parsed);
}

} // namespace core
} // namespace lang

template struct vq::core::ConstantGrammar<vq::parse::Iterator>;

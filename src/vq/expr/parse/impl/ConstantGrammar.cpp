#include <vq/expr/parse/impl/ConstantGrammarDef.hpp>

#include <lang/core/ConcatenateConstants.hpp>

#include <algorithm>

namespace lang {
namespace core {

void transform(Constant& target, ScalarConstant const& parsed) {
    target = to_constant(parsed);
}

namespace {

// The matrix of rows of one length whose scalars are all of type T, built in one array: what
// concatenating each row's scalars and then the rows makes, without an array per scalar and per
// row. Where a row alone has more elements than an array may, it is refused as its concatenation
// refuses it.
template <class T>
Constant uniform_matrix(MatrixScalars const& parsed) {
    unsigned long const rows = parsed.rowEnds.size();
    unsigned long const columns = parsed.rowEnds.front();
    if (columns > Array::max_elements) {
        unsigned long const rowDims[] = {1, columns};
        Array const refused{ArrayType(ScalarTraits<T>::id, ArraySize(rowDims, 2))};
    }
    std::vector<T> elements(parsed.scalars.size());
    for (unsigned long row = 0; row < rows; ++row)
        for (unsigned long column = 0; column < columns; ++column)
            elements[row + column * rows] =
                parsed.scalars[row * columns + column].get_if<T>()->value();
    unsigned long const dims[] = {rows, columns};
    return Array(ArraySize(dims, 2), elements);
}

// Whether every row has as many scalars as the first and every scalar the first one's type.
bool is_uniform(MatrixScalars const& parsed) {
    std::size_t const columns = parsed.rowEnds.front();
    for (std::size_t row = 0; row < parsed.rowEnds.size(); ++row)
        if (parsed.rowEnds[row] != (row + 1) * columns)
            return false;
    type::Id const type = parsed.scalars.front().type();
    return std::all_of(parsed.scalars.begin(), parsed.scalars.end(),
                       [type](ScalarConstant const& scalar) { return scalar.type() == type; });
}

} // namespace

void transform(Constant& target, MatrixScalars const& parsed) {
    Constant matrix;
    if (is_uniform(parsed)) {
        matrix = parsed.scalars.front().visit(
            [&parsed](auto first) { return uniform_matrix<decltype(first.value())>(parsed); });
    } else {
        // Rows of other lengths or scalars of other types: the concatenation converts the
        // scalars or refuses the sizes.
        std::vector<Constant> rows;
        rows.reserve(parsed.rowEnds.size());
        std::size_t begin = 0;
        for (std::size_t const end : parsed.rowEnds) {
            std::vector<Constant> elements;
            elements.reserve(end - begin);
            for (; begin < end; ++begin)
                elements.push_back(to_array(to_constant(parsed.scalars[begin])));
            rows.push_back(concatenate_constants(elements, 1));
        }
        matrix = concatenate_constants(rows, 0);
    }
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
    // A few elements move to a block of their exact size, out of the room the list grew into:
    // tuples nested as deep as the limit allows are each held while the outer ones are read.
    constexpr std::size_t kExactlyKept = 4;
    if (parsed.size() <= kExactlyKept && parsed.size() < parsed.capacity())
        target = Tuple(Constants(parsed.begin(), parsed.end()));
    else
        target = Tuple(parsed);
}

} // namespace core
} // namespace lang

template struct vq::core::ConstantGrammar<vq::parse::Iterator>;

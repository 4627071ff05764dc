/*
 * Compares, hashes, types and prints constants, each of which is a scalar, an array or a tuple of
 * further constants. Typing and printing test for the kinds in turn and recurse into tuples, so
 * nesting may be of any depth. Arrays print as a zeros form or as bracketed matrices, and those
 * with neither form raise ConstantError.
 */
#include <lang/core/Constant.hpp>

#include <lang/core/ConstantError.hpp>
#include <lang/core/Keyword.hpp>
#include <lang/core/WriteText.hpp>

#include <boost/functional/hash.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/range/counting_range.hpp>

#include <ostream>

namespace lang {
namespace core {

bool operator==(Tuple const& a, Tuple const& b) {
    return a.mElements == b.mElements;
}

std::size_t hash_value(Tuple const& tuple) {
    return boost::hash_range(tuple.mElements.begin(), tuple.mElements.end());
}

Constant::Constant(Tuple const& tuple)
    : mValue(SharedValue<Tuple>(tuple)) {}

// Variants holding different kinds are unequal, so a scalar never equals the 1x1 array made from
// it.
bool operator==(Constant const& a, Constant const& b) {
    return a.mValue == b.mValue;
}

std::size_t hash_value(Constant const& constant) {
    // Starting from the kind's index mixes the kind into the hash, matching the equality above.
    std::size_t seed = constant.mValue.index();
    std::visit([&seed](auto const& kind) { boost::hash_combine(seed, kind); }, constant.mValue);
    return seed;
}

Constant to_constant(ScalarConstant const& scalar) {
    return Constant(scalar);
}

Constant to_array(Constant const& constant) {
    if (constant.get_if<Array>())
        return constant;
    if (ScalarConstant const* scalar = constant.get_if<ScalarConstant>())
        return Array(*scalar);
    throw ConstantError("lang:core:tupleNotArray", "A tuple cannot be made an array");
}

// Treats a scalar as a 1x1 array; a tuple throws from to_array. The type is returned by value
// because the array it is read from may belong to a temporary.
ArrayType array_type(Constant const& constant) {
    return to_array(constant).get_if<Array>()->type();
}

Type value_type(Constant const& constant) {
    if (ScalarConstant const* scalar = constant.get_if<ScalarConstant>())
        return ScalarType(scalar->type());
    if (Array const* array = constant.get_if<Array>())
        return array->type();
    // Only a tuple is left here, so the get_if below needs no null check. An empty tuple gives a
    // tuple type without members.
    Types types;
    for (Constant const& element : constant.get_if<Tuple>()->elements())
        types.push_back(value_type(element));
    return TupleType(types);
}

namespace {

void write_constant(std::ostream& out, Constant const& constant);

// Rows separated by ";", the elements of a row by ",": the matrix at the given page of a 2- or
// 3-dimensional array.
void write_matrix(std::ostream& out, Array const& array, unsigned long page) {
    unsigned long const rows = array.size()[0];
    unsigned long const columns = array.size()[1];
    auto const row_numbers = boost::counting_range(0ul, rows);
    auto const column_numbers = boost::counting_range(0ul, columns);
    out << '[';
    write_joined(out, row_numbers.begin(), row_numbers.end(), "; ",
                 [&](std::ostream& out, unsigned long row) {
                     write_joined(out, column_numbers.begin(), column_numbers.end(), ", ",
                                  [&](std::ostream& out, unsigned long column) {
                                      // Turns row, column and page into a column-major position.
                                      // In a 2x3x2 array, row 1, column 2 of page 1 is 1 + 2 * (2
                                      // + 3 * 1) = 11, the last of 12 elements.
                                      out << array.element(row + rows * (column + columns * page));
                                  });
                 });
    out << ']';
}

void write_array(std::ostream& out, Array const& array) {
    ArraySize const& size = array.size();
    // This comes first because it suits any number of dimensions and keeps the size of an empty
    // array, which brackets around no rows would lose.
    if (array.element_count() == 0 || array.all_default()) {
        out << literal_keyword(keyword::Zeros);
        write_base_and_dims(out, array.type());
    } else if (size.size() == 2) {
        write_matrix(out, array, 0);
    } else if (size.size() == 3 && size[2] >= 2) {
        // A bracket list of matrices stacks them along the third dimension.
        auto const pages = boost::counting_range(0ul, size[2]);
        out << '[';
        write_joined(
            out, pages.begin(), pages.end(), ", ",
            [&array](std::ostream& out, unsigned long page) { write_matrix(out, array, page); });
        out << ']';
    } else {
        // Left are one dimension, more than three, or three with a single page. A size such as
        // 2x2x1 is refused because its one matrix would print just like a 2x2 array.
        std::string const sizeText = boost::lexical_cast<std::string>(size);
        throw ConstantError("lang:core:arrayWithoutTextForm",
                            "An array of size " + sizeText +
                                " with other than default elements has no text form",
                            {sizeText});
    }
}

void write_constant(std::ostream& out, Constant const& constant) {
    if (ScalarConstant const* scalar = constant.get_if<ScalarConstant>()) {
        out << *scalar;
    } else if (Array const* array = constant.get_if<Array>()) {
        write_array(out, *array);
    } else {
        Constants const& elements = constant.get_if<Tuple>()->elements();
        out << '{';
        write_joined(out, elements.begin(), elements.end(), ", ", write_constant);
        out << '}';
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, Constant const& constant) {
    return write_whole(out, constant, write_constant);
}

} // namespace core
} // namespace lang

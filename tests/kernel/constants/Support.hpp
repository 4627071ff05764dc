#pragma once

// Builds constants the way the constant grammar does: scalars become 1x1 arrays, a row is
// concatenated along dimension 1, rows along dimension 0, and a list of matrices along the
// dimension after the last one of its largest item.

#include <lang/core/ConcatenateConstants.hpp>
#include <lang/core/Concatenator.hpp>
#include <lang/core/Constant.hpp>
#include <lang/core/ConstantError.hpp>
#include <lang/core/Indexable.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace constants_test {

using namespace lang::core;

inline ArraySize size_of(std::vector<unsigned long> const& dims) {
    return ArraySize(dims.data(), dims.size());
}

template <class T>
ScalarConstant scalar(T value) {
    return ScalarConstant(Scalar<T>(value));
}

inline Constant concatenate(std::vector<Constant> const& items, unsigned long dim) {
    return concatenate_constants(items, dim);
}

inline Constant matrix(std::vector<std::vector<ScalarConstant>> const& rows) {
    std::vector<Constant> rowArrays;
    for (auto const& row : rows) {
        std::vector<Constant> elements;
        for (ScalarConstant const& element : row)
            elements.push_back(to_array(to_constant(element)));
        rowArrays.push_back(concatenate(elements, 1));
    }
    return concatenate(rowArrays, 0);
}

inline Constant list(std::vector<Constant> const& matrices) {
    unsigned long dims = 0;
    for (Constant const& item : matrices)
        dims = std::max(dims, array_type(item).size().size());
    return concatenate(matrices, dims);
}

// A row of integers.
inline Constant int_row(std::vector<int> const& values) {
    std::vector<ScalarConstant> row;
    for (int value : values)
        row.push_back(scalar(value));
    return matrix({row});
}

inline Constant tuple_of(std::vector<Constant> const& elements) {
    Constants constants;
    for (Constant const& element : elements)
        constants.insert(constants.end(), element);
    return Tuple(constants);
}

// The ConstantError that f throws; a test failure, and an error without an id, if none.
template <class F>
ConstantError thrown_by(F f) {
    try {
        f();
    } catch (ConstantError const& error) {
        return error;
    }
    ADD_FAILURE() << "no ConstantError was thrown";
    return ConstantError("", "");
}

} // namespace constants_test

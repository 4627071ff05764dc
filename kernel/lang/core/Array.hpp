#pragma once

#include <lang/core/Indexer.hpp>
#include <lang/core/Scalar.hpp>
#include <lang/core/Type.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <variant>
#include <vector>

namespace lang {
namespace core {

// An N-dimensional array of one scalar type, its elements stored contiguously in column-major
// order (the first index varies fastest). Copies share the elements; a change to shared
// elements first copies them.
class Array {
public:
    // The most elements an array may have: 2^24, 128 MiB of reals. A model text writes its
    // arrays element by element, so anything larger can only come from a typed default array
    // with huge dimensions, and is refused before any memory is taken.
    static constexpr unsigned long max_elements = 1ul << 24;

    // An array of the type's element type and size whose elements are the default values (false,
    // 0.0, 0, 0). Throws ConstantError for no dimensions or more than max_elements elements.
    explicit Array(ArrayType const& type);
    // The 1x1 array of the scalar.
    explicit Array(ScalarConstant const& scalar);
    // An array of the given size and elements in column-major order; throws ConstantError as
    // the constructor above, and when the number of elements does not fit the size.
    template <class T, class = decltype(ScalarTraits<T>::id)>
    Array(ArraySize const& size, std::vector<T> const& elements)
        : Array(ArrayType(ScalarTraits<T>::id, size)) {
        if (elements.size() != mCount)
            throw_element_count_mismatch(elements.size());
        std::copy(elements.begin(), elements.end(),
                  std::get<std::shared_ptr<T[]>>(mElements).get());
    }

    ArrayType const& type() const noexcept { return mType; }
    type::Id base() const noexcept { return mType.base(); }
    ArraySize const& size() const noexcept { return mType.size(); }
    unsigned long element_count() const noexcept { return mCount; }
    // The element at a column-major position; throws ConstantError beyond the last one.
    ScalarConstant element(unsigned long position) const;
    bool all_default() const noexcept;

    // For each pair of positions, taken in order from both ranges, stores the source element in
    // this array, converted to this array's element type where the value survives exactly.
    // Throws ConstantError for a position out of range, ranges of unequal length or an inexact
    // conversion; the array is then unchanged.
    void assign(Indexer const& positions, Array const& source, Indexer const& sourcePositions);

    // Calls f with a pointer to the elements, typed by the element type.
    template <class F>
    decltype(auto) visit_elements(F&& f) const {
        return std::visit([&f](auto const& elements) { return f(elements.get()); }, mElements);
    }

    friend bool operator==(Array const& a, Array const& b);
    friend bool operator!=(Array const& a, Array const& b) { return !(a == b); }
    friend std::size_t hash_value(Array const& array);

private:
    [[noreturn]] void throw_element_count_mismatch(std::size_t given) const;

    ArrayType mType;
    unsigned long mCount;
    // In the order of the scalar type ids; empty for no elements.
    std::variant<std::shared_ptr<bool[]>, std::shared_ptr<double[]>, std::shared_ptr<int[]>,
                 std::shared_ptr<unsigned long[]>>
        mElements;
};

} // namespace core
} // namespace lang

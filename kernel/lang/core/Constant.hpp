#pragma once

#include <lang/core/Array.hpp>
#include <lang/core/Scalar.hpp>
#include <lang/core/SharedValue.hpp>
#include <lang/core/Type.hpp>

#include <zvx/SharedVector.hpp>

#include <cstddef>
#include <iosfwd>
#include <type_traits>
#include <variant>

namespace lang {
namespace core {

class Tuple;

// A scalar, an array or a tuple; the empty tuple by default.
class Constant {
public:
    Constant() noexcept
        : mValue(std::in_place_index<2>) {}
    Constant(ScalarConstant scalar) noexcept
        : mValue(scalar) {}
    Constant(Array array) noexcept
        : mValue(std::move(array)) {}
    Constant(Tuple const& tuple);

    // The held kind, or nullptr.
    template <class T>
    T const* get_if() const noexcept {
        if constexpr (std::is_same<T, Tuple>::value) {
            auto const* tuple = std::get_if<SharedValue<Tuple>>(&mValue);
            return tuple ? &tuple->get() : nullptr;
        } else {
            return std::get_if<T>(&mValue);
        }
    }
    // The held array or scalar, to change in place; a tuple is never changed.
    template <class T>
    T* get_if() noexcept {
        static_assert(!std::is_same<T, Tuple>::value, "a tuple is immutable");
        return std::get_if<T>(&mValue);
    }

    friend bool operator==(Constant const& a, Constant const& b);
    friend bool operator!=(Constant const& a, Constant const& b) { return !(a == b); }
    friend std::size_t hash_value(Constant const& constant);
    // Lists of constants swap their items on insertion; swapping the alternatives in place keeps
    // that cheap.
    friend void swap(Constant& a, Constant& b) noexcept { a.mValue.swap(b.mValue); }

private:
    // Shared, so that the list of a tuple's elements can hold Constant itself.
    std::variant<ScalarConstant, Array, SharedValue<Tuple>> mValue;
};

// A list of constants in order; the parser appends with insert(end(), c).
using Constants = zvx::SharedVector<Constant>;

class Tuple {
public:
    Tuple() noexcept = default;
    explicit Tuple(Constants elements) noexcept
        : mElements(std::move(elements)) {}

    Constants const& elements() const noexcept { return mElements; }

    friend bool operator==(Tuple const& a, Tuple const& b);
    friend bool operator!=(Tuple const& a, Tuple const& b) { return !(a == b); }
    friend std::size_t hash_value(Tuple const& tuple);

private:
    Constants mElements;
};

Constant to_constant(ScalarConstant const& scalar);
// A scalar as a 1x1 array; an array unchanged. A tuple throws ConstantError.
Constant to_array(Constant const& constant);
// The type of to_array of the constant.
ArrayType array_type(Constant const& constant);
// A ScalarType, ArrayType or TupleType (of the elements' value types).
Type value_type(Constant const& constant);

// The text form the constant grammar reads back as an equal constant: a scalar literal; an array
// as a matrix ([1, 2; 3, 4]) or, for three dimensions, a bracket list of its matrices; an array of
// default values, or one with no elements, as zeros<type, dims>; a tuple as {a, b}. An array that
// has no such form (non-default elements in other than 2 or 3 dimensions, or in three
// dimensions of which the last is 1) throws ConstantError.
std::ostream& operator<<(std::ostream& out, Constant const& constant);

} // namespace core
} // namespace lang

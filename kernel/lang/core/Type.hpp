#pragma once

#include <lang/core/ArraySize.hpp>
#include <lang/core/SharedValue.hpp>

#include <zvx/SharedVector.hpp>

#include <cstddef>
#include <iosfwd>
#include <type_traits>
#include <variant>

namespace lang {
namespace core {
namespace type {

// The scalar types 0 to 3; Array and Tuple are the ids that Type::id() answers for the other
// kinds of type, so that no array or tuple type is mistaken for a scalar one.
enum Id : int { Bool = 0, Real = 1, Int = 2, Index = 3, Array = 4, Tuple = 5 };

constexpr int scalar_count = 4;

bool is_scalar(Id id) noexcept;
// Throws ConstantError unless id is a scalar type id.
void check_scalar(Id id);
// Scalar ids print as bool, real, int and index; Array and Tuple as their type keywords.
std::ostream& operator<<(std::ostream& out, Id id);

} // namespace type

class TupleType;

class ScalarType {
public:
    ScalarType() noexcept = default;
    explicit ScalarType(type::Id id);

    type::Id id() const noexcept { return mId; }

    friend bool operator==(ScalarType a, ScalarType b) noexcept { return a.mId == b.mId; }
    friend bool operator!=(ScalarType a, ScalarType b) noexcept { return !(a == b); }
    friend std::size_t hash_value(ScalarType type) noexcept { return type.mId; }

private:
    type::Id mId = type::Real;
};

// The element type (always a scalar type id) and the dimensions of an array.
class ArrayType {
public:
    ArrayType() noexcept = default;
    ArrayType(type::Id base, ArraySize const& size);

    type::Id base() const noexcept { return mBase; }
    ArraySize const& size() const noexcept { return mSize; }

    friend bool operator==(ArrayType const& a, ArrayType const& b) {
        return a.mBase == b.mBase && a.mSize == b.mSize;
    }
    friend bool operator!=(ArrayType const& a, ArrayType const& b) { return !(a == b); }
    friend std::size_t hash_value(ArrayType const& type);

private:
    type::Id mBase = type::Real;
    ArraySize mSize;
};

// A scalar, array or tuple type; the real scalar type by default.
class Type {
public:
    Type() noexcept = default;
    Type(ScalarType type) noexcept
        : mType(type) {}
    Type(ArrayType type) noexcept
        : mType(std::move(type)) {}
    Type(TupleType const& type);

    // The scalar type id, or type::Array or type::Tuple.
    type::Id id() const noexcept;
    // The held kind, or nullptr.
    template <class T>
    T const* get_if() const noexcept {
        if constexpr (std::is_same<T, TupleType>::value) {
            auto const* tuple = std::get_if<SharedValue<TupleType>>(&mType);
            return tuple ? &tuple->get() : nullptr;
        } else {
            return std::get_if<T>(&mType);
        }
    }

    friend bool operator==(Type const& a, Type const& b);
    friend bool operator!=(Type const& a, Type const& b) { return !(a == b); }
    friend std::size_t hash_value(Type const& type);
    // Lists of types swap their items on insertion; swapping the alternatives in place keeps
    // that cheap.
    friend void swap(Type& a, Type& b) noexcept { a.mType.swap(b.mType); }

private:
    // Shared, so that the list of a tuple type's element types can hold Type itself.
    std::variant<ScalarType, ArrayType, SharedValue<TupleType>> mType;
};

using Types = zvx::SharedVector<Type>;

class TupleType {
public:
    TupleType() noexcept = default;
    explicit TupleType(Types const& types)
        : mTypes(types) {}

    Types const& types() const noexcept { return mTypes; }

    friend bool operator==(TupleType const& a, TupleType const& b);
    friend bool operator!=(TupleType const& a, TupleType const& b) { return !(a == b); }
    friend std::size_t hash_value(TupleType const& type);

private:
    Types mTypes;
};

// Writes "<base, dim1, dim2, ...>", the part that follows the keyword of an array type (and of a
// typed default array).
void write_base_and_dims(std::ostream& out, ArrayType const& type);

// The text form the type grammar reads: real, array<real, 2, 3>, tuple<int, tuple<>>.
std::ostream& operator<<(std::ostream& out, Type const& type);

} // namespace core
} // namespace lang

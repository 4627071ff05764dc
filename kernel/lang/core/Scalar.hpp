#pragma once

#include <lang/core/Type.hpp>

#include <zvx/KeyedHash.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <type_traits>
#include <variant>

namespace lang {
namespace core {

// The C++ type of each scalar type id.
template <class T>
struct ScalarTraits;
template <>
struct ScalarTraits<bool> {
    static constexpr type::Id id = type::Bool;
};
template <>
struct ScalarTraits<double> {
    static constexpr type::Id id = type::Real;
};
template <>
struct ScalarTraits<int> {
    static constexpr type::Id id = type::Int;
};
template <>
struct ScalarTraits<unsigned long> {
    static constexpr type::Id id = type::Index;
};

// Scalars compare by value, reals by their bits: an equality that is an equivalence (a NaN
// equals a NaN of the same sign and payload) and tells 0.0 from -0.0, as printing keeps both.
template <class T>
bool identical(T a, T b) noexcept {
    if constexpr (std::is_same<T, double>::value)
        return std::memcmp(&a, &b, sizeof a) == 0;
    else
        return a == b;
}

// The keyed hash of a scalar's value; a real's of its bits, as it compares.
template <class T>
std::size_t hash_scalar(T value) noexcept {
    if constexpr (std::is_same<T, double>::value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return zvx::keyed_hash_of(bits);
    } else {
        return zvx::keyed_hash_of(value);
    }
}

// Calls f with a default value of the C++ type of the scalar type id (which must be 0 to 3).
template <class F>
decltype(auto) dispatch_scalar_type(type::Id id, F&& f) {
    switch (id) {
    case type::Bool:
        return f(bool());
    case type::Real:
        return f(double());
    case type::Int:
        return f(int());
    default:
        return f((unsigned long)0);
    }
}

// One value of a scalar kind: bool, int (signed 32-bit), unsigned long (the 64-bit index kind)
// or double. Built only from exactly its own C++ type, so that no value is narrowed on the way.
template <class T>
class Scalar {
public:
    using value_type = T;

    Scalar() noexcept = default;
    template <class U, std::enable_if_t<std::is_same<U, T>::value, int> = 0>
    Scalar(U value) noexcept
        : mValue(value) {}

    T value() const noexcept { return mValue; }

    friend bool operator==(Scalar a, Scalar b) noexcept { return identical(a.mValue, b.mValue); }
    friend bool operator!=(Scalar a, Scalar b) noexcept { return !(a == b); }
    friend std::size_t hash_value(Scalar s) noexcept { return hash_scalar(s.mValue); }

private:
    T mValue = T();
};

template <class T>
Scalar(T) -> Scalar<T>;

// Writes the literal that the scalar grammar reads back as the same value: true, -3, 3i, 2.5,
// -0.0, 1e+300, -inf, nan, nan(0x2a) (a NaN's payload without its quiet bit).
void write_scalar(std::ostream& out, bool value);
void write_scalar(std::ostream& out, int value);
void write_scalar(std::ostream& out, unsigned long value);
void write_scalar(std::ostream& out, double value);

// Exactly one scalar; the boolean false by default.
class ScalarConstant {
public:
    ScalarConstant() noexcept = default;
    template <class T>
    ScalarConstant(Scalar<T> scalar) noexcept
        : mValue(scalar) {}

    type::Id type() const noexcept {
        return std::visit([](auto s) { return ScalarTraits<decltype(s.value())>::id; }, mValue);
    }
    template <class T>
    Scalar<T> const* get_if() const noexcept {
        return std::get_if<Scalar<T>>(&mValue);
    }
    // Calls f with the held Scalar.
    template <class F>
    decltype(auto) visit(F&& f) const {
        return std::visit(std::forward<F>(f), mValue);
    }

    friend bool operator==(ScalarConstant const& a, ScalarConstant const& b) noexcept {
        return a.mValue == b.mValue;
    }
    friend bool operator!=(ScalarConstant const& a, ScalarConstant const& b) noexcept {
        return !(a == b);
    }
    friend std::size_t hash_value(ScalarConstant const& scalar) noexcept;

private:
    std::variant<Scalar<bool>, Scalar<int>, Scalar<unsigned long>, Scalar<double>> mValue;
};

std::ostream& operator<<(std::ostream& out, ScalarConstant const& scalar);

} // namespace core
} // namespace lang

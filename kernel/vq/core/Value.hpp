#pragma once

#include <vq/core/ValueKinds.hpp>

#include <type_traits>
#include <variant>

namespace vq {
namespace core {

// One value of a system: exactly one of the twelve kinds; id() is the kind's position.
class Value {
public:
    using Kinds =
        detail::TypeList<ConstantValue, Parameter, DerivedParameter, Continuous, Discrete, Input,
                         Mode, Delayed, DiscreteExplicit, Cache, Intermediate, SampleHit>;

    template <class T>
    static constexpr bool is_kind = detail::Contains<T, Kinds>::value;
    template <class T>
    static constexpr unsigned long id_of = detail::IndexOf<T, Kinds>::value;

    // The default ConstantValue.
    Value() noexcept = default;
    template <class T, class = std::enable_if_t<is_kind<T>>>
    Value(T kind) noexcept(std::is_nothrow_move_constructible<T>::value)
        : mKind(std::move(kind)) {}

    unsigned long id() const noexcept { return mKind.index(); }
    // The kind held; throws zvx::BadGet when it is another.
    template <class T>
    T const& get() const {
        if (T const* kind = get_if<T>())
            return *kind;
        throw_bad_get(id_of<T>);
    }
    template <class T>
    T const* get_if() const noexcept {
        return std::get_if<T>(&mKind);
    }

    friend bool operator==(Value const& a, Value const& b) { return a.mKind == b.mKind; }
    friend bool operator!=(Value const& a, Value const& b) { return !(a == b); }

private:
    [[noreturn]] static void throw_bad_get(unsigned long requested);

    detail::VariantOf<Kinds>::type mKind;
};

} // namespace core
} // namespace vq

#pragma once

#include <cstddef>
#include <memory>

namespace lang {
namespace core {

// An immutable value behind a shared pointer: T may still be incomplete where the holder is
// declared (a tuple whose elements hold the enclosing type), and copies stay cheap. The default
// value is held as no pointer, so default construction neither throws nor allocates.
template <class T>
class SharedValue {
public:
    SharedValue() noexcept = default;
    explicit SharedValue(T const& value)
        : mValue(value == T() ? nullptr : std::make_shared<T const>(value)) {}

    T const& get() const noexcept {
        static T const empty;
        return mValue ? *mValue : empty;
    }

    friend bool operator==(SharedValue const& a, SharedValue const& b) {
        return a.mValue == b.mValue || a.get() == b.get();
    }
    friend bool operator!=(SharedValue const& a, SharedValue const& b) { return !(a == b); }
    friend std::size_t hash_value(SharedValue const& value) { return hash_value(value.get()); }

private:
    std::shared_ptr<T const> mValue;
};

} // namespace core
} // namespace lang

#pragma once

#include <stdexcept>

namespace zvx {

template <class T>
class Positive;

// A number greater than 0; NaN is not.
template <>
class Positive<double> {
public:
    class NonPositiveValueFound : public std::logic_error {
    public:
        NonPositiveValueFound()
            : std::logic_error("non-positive value found where a positive value was expected.") {}
    };

    // 1, so that a default-made object still satisfies the invariant.
    Positive() noexcept = default;
    explicit Positive(double value)
        : mValue(value) {
        if (!(value > 0))
            throw NonPositiveValueFound();
    }

    double value() const noexcept { return mValue; }
    operator double() const noexcept { return mValue; }

    friend bool operator==(Positive const& a, Positive const& b) noexcept {
        return a.mValue == b.mValue;
    }
    friend bool operator!=(Positive const& a, Positive const& b) noexcept { return !(a == b); }

private:
    double mValue = 1.0;
};

} // namespace zvx

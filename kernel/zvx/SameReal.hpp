#pragma once

#include <cmath>

namespace zvx {

// Value equality of two reals read from a text: equal numbers, or both NaN, so that equality
// stays an equivalence and a parsed object equals itself.
inline bool same_real(double a, double b) noexcept {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace zvx

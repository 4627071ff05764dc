#pragma once

#include <tuple>
#include <utility>

namespace zvx {

// A range between two (line, column) positions, stored as given.
struct LineColumnRange {
    unsigned long startLine = 0;
    unsigned long startColumn = 0;
    unsigned long endLine = 0;
    unsigned long endColumn = 0;

    auto tie() const noexcept { return std::tie(startLine, startColumn, endLine, endColumn); }
    friend bool operator==(LineColumnRange const& a, LineColumnRange const& b) noexcept {
        return a.tie() == b.tie();
    }
    friend bool operator!=(LineColumnRange const& a, LineColumnRange const& b) noexcept {
        return !(a == b);
    }
};

// Negative, zero or positive as a sorts before, with or after b.
inline int compare(LineColumnRange const& a, LineColumnRange const& b) noexcept {
    return a.tie() < b.tie() ? -1 : (b.tie() < a.tie() ? 1 : 0);
}

inline void swap(LineColumnRange& a, LineColumnRange& b) noexcept {
    std::swap(a, b);
}

} // namespace zvx

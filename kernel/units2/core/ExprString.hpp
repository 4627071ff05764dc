#pragma once

#include <zvx/TableString.hpp>

#include <string>

namespace units2 {
namespace core {

// A unit text as the unit check returned it.
class ExprString {
public:
    ExprString() noexcept = default;
    explicit ExprString(zvx::TableString text) noexcept
        : mText(std::move(text)) {}

    zvx::TableString const& text() const noexcept { return mText; }
    std::string str() const { return mText.str(); }

    friend bool operator==(ExprString const& a, ExprString const& b) noexcept {
        return a.mText == b.mText;
    }
    friend bool operator!=(ExprString const& a, ExprString const& b) noexcept { return !(a == b); }

private:
    zvx::TableString mText;
};

namespace detail {

// The unit check: returns an accepted unit text unchanged and throws zvx::MessageException for
// any other text.
struct CheckExprString {
    std::string operator()(std::string const& text) const;
};

} // namespace detail
} // namespace core
} // namespace units2

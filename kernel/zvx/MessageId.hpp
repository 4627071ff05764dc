#pragma once

#include <zvx/TableString.hpp>

#include <iosfwd>
#include <string>

namespace zvx {

// The identifier of a message: empty, or identifiers joined by ':' (as "solver:noConvergence").
class MessageId {
public:
    MessageId() noexcept = default;

    std::string str() const { return mText.str(); }

    friend bool operator==(MessageId const& a, MessageId const& b) noexcept {
        return a.mText == b.mText;
    }
    friend bool operator!=(MessageId const& a, MessageId const& b) noexcept { return !(a == b); }

private:
    friend struct MessageIdAccess;
    explicit MessageId(TableString text) noexcept
        : mText(std::move(text)) {}
    TableString mText;
};

std::ostream& operator<<(std::ostream& out, MessageId const& id);

namespace detail {

// The message-identifier test: throws zvx::MessageException for any other text.
struct MessageIdCheck {
    MessageId operator()(char const* text, unsigned long size) const;
    MessageId operator()(char16_t const* text, unsigned long size) const;
};

} // namespace detail
} // namespace zvx

#pragma once

#include <zvx/TableString.hpp>

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>

namespace lang {
namespace core {
class PathElementName;
} // namespace core
} // namespace lang

namespace zvx {

// An identifier: an ASCII letter followed by ASCII letters, digits and underscores. Made only by
// the identifier test below, so every VxId holds a valid identifier (a path element name keeps
// other texts in one, but never hands those out).
class VxId {
public:
    // The default identifier, "x".
    VxId();

    TableString const& text() const noexcept { return mText; }
    std::string str() const { return mText.str(); }
    std::size_t hash() const noexcept { return mText.hash(); }

    friend bool operator==(VxId const& a, VxId const& b) noexcept { return a.mText == b.mText; }
    friend bool operator!=(VxId const& a, VxId const& b) noexcept { return !(a == b); }
    friend bool operator<(VxId const& a, VxId const& b) noexcept { return a.mText < b.mText; }
    friend std::size_t hash_value(VxId const& id) noexcept { return id.hash(); }

private:
    friend struct detail_access;
    // Keeps a quoted name in an identifier's storage as a text no identifier can be, and hands
    // out only the identifiers it holds.
    friend class lang::core::PathElementName;
    explicit VxId(TableString text) noexcept
        : mText(std::move(text)) {}
    TableString mText;
};

std::ostream& operator<<(std::ostream& out, VxId const& id);

namespace detail {

// The identifier test: throws zvx::MessageException for a text that is no identifier.
struct VxIdCheck {
    VxId operator()(char const* text, unsigned long size) const;
    VxId operator()() const;
};

} // namespace detail
} // namespace zvx

template <>
struct std::hash<zvx::VxId> {
    std::size_t operator()(zvx::VxId const& id) const noexcept { return id.hash(); }
};

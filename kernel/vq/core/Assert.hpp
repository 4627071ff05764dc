#pragma once

#include <lang/core/AssertType.hpp>
#include <lang/core/QuotedString.hpp>

#include <zvx/MessageId.hpp>
#include <zvx/SharedVector.hpp>
#include <zvx/VxId.hpp>

#include <memory>

namespace vq {
namespace core {

class Expression;

// An assert of a system: a condition, its severity, a message identifier and text, and tags in
// text order. A handle to shared storage, so copies are cheap.
class Assert {
public:
    // The default expression, type error, the empty identifier and text, no tags.
    Assert() noexcept = default;
    Assert(Expression const& condition, lang::core::AssertType type, zvx::MessageId const& id,
           lang::core::QuotedString const& message, zvx::SharedVector<zvx::VxId> const& tags);

    Expression const& condition() const noexcept;
    lang::core::AssertType type() const noexcept;
    zvx::MessageId const& message_id() const noexcept;
    lang::core::QuotedString const& message() const noexcept;
    zvx::SharedVector<zvx::VxId> const& tags() const noexcept;

    void swap(Assert& other) noexcept { mRep.swap(other.mRep); }
    friend void swap(Assert& a, Assert& b) noexcept { a.swap(b); }

    friend bool operator==(Assert const& a, Assert const& b);
    friend bool operator!=(Assert const& a, Assert const& b) { return !(a == b); }

private:
    struct Rep;
    Rep const& rep() const noexcept;

    std::shared_ptr<Rep const> mRep;
};

} // namespace core
} // namespace vq

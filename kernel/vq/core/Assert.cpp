/*
 * Keeps the values of an assert in one immutable record that copies of the handle share. The
 * accessors and equality reach it through rep(), which stands in a static default record for an
 * empty handle.
 */
#include <vq/core/Assert.hpp>

#include <vq/core/Expression.hpp>

namespace vq {
namespace core {

// Defined here because it holds an Expression by value, and the header only forward-declares that
// class.
struct Assert::Rep {
    Expression condition;
    lang::core::AssertType type = lang::core::AssertType::Error;
    zvx::MessageId id;
    lang::core::QuotedString message;
    zvx::SharedVector<zvx::VxId> tags;
};

Assert::Assert(Expression const& condition, lang::core::AssertType type, zvx::MessageId const& id,
               lang::core::QuotedString const& message, zvx::SharedVector<zvx::VxId> const& tags)
    : mRep(std::make_shared<Rep const>(Rep{condition, type, id, message, tags})) {}

Assert::Rep const& Assert::rep() const noexcept {
    static Rep const none{};
    return mRep ? *mRep : none;
}

Expression const& Assert::condition() const noexcept {
    return rep().condition;
}
lang::core::AssertType Assert::type() const noexcept {
    return rep().type;
}
zvx::MessageId const& Assert::message_id() const noexcept {
    return rep().id;
}
lang::core::QuotedString const& Assert::message() const noexcept {
    return rep().message;
}
zvx::SharedVector<zvx::VxId> const& Assert::tags() const noexcept {
    return rep().tags;
}

bool operator==(Assert const& a, Assert const& b) {
    Assert::Rep const& x = a.rep();
    Assert::Rep const& y = b.rep();
    // Handles to one record, or two default asserts, are equal by address, which skips the member
    // comparison.
    return &x == &y || (x.condition == y.condition && x.type == y.type && x.id == y.id &&
                        x.message == y.message && x.tags == y.tags);
}

} // namespace core
} // namespace vq

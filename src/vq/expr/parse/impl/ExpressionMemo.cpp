/*
 * Keeps one current memo pointer per thread, which a scope sets and restores, and stores results
 * by text position until the outermost expression ends.
 */
#include <vq/expr/parse/impl/ExpressionMemo.hpp>

namespace vq {
namespace parse {
namespace {

thread_local ExpressionMemo* currentMemo = nullptr;

} // namespace

ExpressionMemoScope::ExpressionMemoScope() noexcept : mPrevious(currentMemo) {
    currentMemo = &mMemo;
}

// Restoring the previous pointer lets scopes nest, provided they end in reverse order.
ExpressionMemoScope::~ExpressionMemoScope() { currentMemo = mPrevious; }

ExpressionMemo* ExpressionMemo::current() noexcept { return currentMemo; }

ExpressionMemo::Entry const* ExpressionMemo::find(char const* position) const {
    auto const found = mEntries.find(position);
    return found == mEntries.end() ? nullptr : &found->second;
}

void ExpressionMemo::store(char const* position, Entry entry) {
    mEntries.insert_or_assign(position, std::move(entry));
}

// Needs a matching enter: from depth 0 the unsigned count would wrap. Clearing invalidates
// pointers that find returned.
void ExpressionMemo::leave() noexcept {
    if (--mDepth == 0)
        mEntries.clear();
}

} // namespace parse
} // namespace vq

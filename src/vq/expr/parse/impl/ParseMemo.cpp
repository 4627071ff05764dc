#include <vq/expr/parse/impl/ParseMemo.hpp>

namespace vq {
namespace parse {
namespace {

thread_local ParseMemo* currentMemo = nullptr;

} // namespace

ParseMemoScope::ParseMemoScope() noexcept
    : mPrevious(currentMemo) {
    currentMemo = &mMemo;
}

ParseMemoScope::~ParseMemoScope() {
    currentMemo = mPrevious;
}

ParseMemo* ParseMemo::current() noexcept {
    return currentMemo;
}

void ParseMemo::leave() noexcept {
    if (--mDepth != 0)
        return;
    std::get<0>(mTables).clear();
    std::get<1>(mTables).clear();
    mFailures.clear();
}

} // namespace parse
} // namespace vq

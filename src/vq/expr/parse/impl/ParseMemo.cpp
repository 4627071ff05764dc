#include <vq/expr/parse/impl/ParseMemo.hpp>

namespace vq {
namespace parse {
namespace {

thread_local ParseMemo* currentMemo = nullptr;
thread_local unsigned long nestingDepth = 0;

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

NestingLimitReached::NestingLimitReached()
    : std::runtime_error("nesting limit reached") {}

NestingLevel::NestingLevel() {
    if (nestingDepth == kMaxNesting)
        throw NestingLimitReached();
    ++nestingDepth;
}

NestingLevel::~NestingLevel() {
    --nestingDepth;
}

bool opens_bracket_or_brace(Iterator first, Iterator last) {
    while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r')))
        ++first;
    return first != last && (*first == '[' || *first == '{');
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

/*
 * Gives each thread a current memo for the parse call in progress. A ParseMemoScope installs its
 * memo, and the free functions reach it through a thread-local pointer; without one they keep
 * nothing. Paths, containers and scalars stay shared until the scope ends, whereas rule results go
 * when the outermost remembered rule leaves. The nesting count lies outside the memo, so scopes
 * nested on one thread add to the same count.
 */
#include <vq/expr/parse/impl/ParseMemo.hpp>

#include <cstring>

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

// Puts back the memo that was current before, so scopes on a thread must end in reverse order of
// their start.
ParseMemoScope::~ParseMemoScope() {
    currentMemo = mPrevious;
}

ParseMemo* ParseMemo::current() noexcept {
    return currentMemo;
}

NestingLimitReached::NestingLimitReached()
    : std::runtime_error("nesting limit reached") {}

// Throws before counting, because the destructor does not run for an object whose constructor
// threw: with 512 levels running, the next one throws and the count stays 512.
NestingLevel::NestingLevel() {
    if (nestingDepth == kMaxNesting)
        throw NestingLimitReached();
    ++nestingDepth;
}

NestingLevel::~NestingLevel() {
    --nestingDepth;
}

lang::core::ContainerPath shared_container(lang::core::ContainerPath const& path) {
    ParseMemo* memo = currentMemo;
    if (!memo)
        return path;
    return *memo->mContainers.insert(path).first;
}

core::Expression path_expression(lang::core::ValuePath const& path) {
    ParseMemo* memo = currentMemo;
    if (!memo)
        return core::Expression(path);
    ParseMemo::PathKey const key{hash_value(path), path};
    auto const found = memo->mPaths.find(key, ParseMemo::PathHash(), ParseMemo::PathEqual());
    if (found != memo->mPaths.end())
        return found->expression;
    // A new path whose container is known is rebuilt on the shared one, so paths that differ only
    // in their tail still share the container.
    lang::core::ContainerPath const container = shared_container(path.container());
    core::Expression const expression(
        container.elements().shares_storage_with(path.container().elements())
            ? path
            : lang::core::ValuePath(container, path.tail()));
    memo->mPaths.insert({key.hash, expression});
    return expression;
}

bool ParseMemo::PathEqual::operator()(PathEntry const& a, PathEntry const& b) const {
    return a.hash == b.hash && a.expression == b.expression;
}

bool ParseMemo::PathEqual::operator()(PathKey const& key, PathEntry const& entry) const {
    return key.hash == entry.hash && key.path == entry.expression.get<lang::core::ValuePath>();
}

core::Expression constant_expression(lang::core::Constant const& constant) {
    ParseMemo* memo = currentMemo;
    lang::core::ScalarConstant const* scalar = constant.get_if<lang::core::ScalarConstant>();
    if (!memo || !scalar)
        return core::Expression(constant);
    ParseMemo::ScalarKey const key = scalar->visit([&](auto value) {
        // A value narrower than 64 bits leaves zeros in the rest, so equal values give equal keys.
        std::uint64_t bits = 0;
        auto const number = value.value();
        static_assert(sizeof(number) <= sizeof(bits));
        std::memcpy(&bits, &number, sizeof(number));
        return ParseMemo::ScalarKey(static_cast<std::size_t>(scalar->type()), bits);
    });
    auto const found = memo->mScalars.find(key);
    if (found != memo->mScalars.end())
        return found->second;
    core::Expression const expression(constant);
    memo->mScalars.emplace(key, expression);
    return expression;
}

lang::core::ValuePath shared_path(lang::core::ValuePath const& path) {
    return path_expression(path).get<lang::core::ValuePath>();
}

// Takes both iterators by value, so looking ahead does not move the caller's position.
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

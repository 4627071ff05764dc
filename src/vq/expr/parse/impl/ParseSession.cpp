#include <vq/expr/parse/impl/ParseSession.hpp>

#include <cstring>

namespace vq {
namespace parse {
namespace {

thread_local ParseSession* currentSession = nullptr;

} // namespace

NestingLimitReached::NestingLimitReached()
    : std::runtime_error("nesting limit reached") {}

ParseSession::ParseSession() noexcept
    : mPrevious(currentSession) {
    currentSession = this;
}

ParseSession::~ParseSession() {
    currentSession = mPrevious;
}

ParseSession* ParseSession::current() noexcept {
    return currentSession;
}

// ---- Memo ----------------------------------------------------------------------------------

void ParseSession::leave_memoized() noexcept {
    if (--mMemoDepth != 0)
        return;
    std::get<0>(mTables).clear();
    std::get<1>(mTables).clear();
    mFailures.clear();
}

// ---- Nesting -------------------------------------------------------------------------------

void ParseSession::enter_level() {
    if (mNesting == kMaxNesting)
        throw NestingLimitReached();
    ++mNesting;
}

// ---- Sharing -------------------------------------------------------------------------------

lang::core::ContainerPath ParseSession::shared_container(lang::core::ContainerPath const& path) {
    return *mContainers.insert(path).first;
}

core::Expression ParseSession::path_expression(lang::core::ValuePath const& path) {
    PathKey const key{hash_value(path), path};
    auto const found = mPaths.find(key, PathHash(), PathEqual());
    if (found != mPaths.end())
        return found->expression;
    lang::core::ContainerPath const container = shared_container(path.container());
    core::Expression const expression(
        container.elements().shares_storage_with(path.container().elements())
            ? path
            : lang::core::ValuePath(container, path.tail()));
    mPaths.insert({key.hash, expression});
    return expression;
}

bool ParseSession::PathEqual::operator()(PathEntry const& a, PathEntry const& b) const {
    return a.hash == b.hash && a.expression == b.expression;
}

bool ParseSession::PathEqual::operator()(PathKey const& key, PathEntry const& entry) const {
    return key.hash == entry.hash && key.path == entry.expression.get<lang::core::ValuePath>();
}

core::Expression ParseSession::constant_expression(lang::core::Constant const& constant) {
    lang::core::ScalarConstant const* scalar = constant.get_if<lang::core::ScalarConstant>();
    if (!scalar)
        return core::Expression(constant);
    ScalarKey const key = scalar->visit([&](auto value) {
        std::uint64_t bits = 0;
        auto const number = value.value();
        static_assert(sizeof(number) <= sizeof(bits));
        std::memcpy(&bits, &number, sizeof(number));
        return ScalarKey(static_cast<std::size_t>(scalar->type()), bits);
    });
    auto const found = mScalars.find(key);
    if (found != mScalars.end())
        return found->second;
    core::Expression const expression(constant);
    mScalars.emplace(key, expression);
    return expression;
}

lang::core::ContainerPath shared_container(lang::core::ContainerPath const& path) {
    ParseSession* session = ParseSession::current();
    return session ? session->shared_container(path) : path;
}

core::Expression path_expression(lang::core::ValuePath const& path) {
    ParseSession* session = ParseSession::current();
    return session ? session->path_expression(path) : core::Expression(path);
}

lang::core::ValuePath shared_path(lang::core::ValuePath const& path) {
    return path_expression(path).get<lang::core::ValuePath>();
}

core::Expression constant_expression(lang::core::Constant const& constant) {
    ParseSession* session = ParseSession::current();
    return session ? session->constant_expression(constant) : core::Expression(constant);
}

} // namespace parse
} // namespace vq

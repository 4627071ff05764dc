#include <vq/expr/parse/impl/ParseSession.hpp>

#include <boost/functional/hash.hpp>

#include <algorithm>
#include <cstring>
#include <functional>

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

namespace {

// The most identifiers a plain path is looked up with; longer ones are read and built.
constexpr std::size_t kMaxPlainPathNames = 16;

// The hash an identifier's path element name has.
std::size_t name_hash(std::string_view name) {
    return std::hash<std::string_view>()(name);
}

bool is_name(lang::core::PathElementName const& name, std::string_view text) {
    zvx::VxId const* id = name.identifier();
    return id && std::string_view(id->text().data(), id->text().size()) == text;
}

} // namespace

core::Expression const* ParseSession::find_plain_path(char const* first, char const* last) const {
    std::string_view names[kMaxPlainPathNames];
    std::size_t count = 0;
    for (char const* name = first;; ++name) {
        char const* const dot = std::find(name, last, '.');
        if (count == kMaxPlainPathNames)
            return nullptr;
        names[count++] = std::string_view(name, static_cast<std::size_t>(dot - name));
        if (dot == last)
            break;
        name = dot;
    }
    // The hash of the path as hash_value(ValuePath) computes it: the container's elements, each
    // a name and the default index, then the tail's name. Should the two ever differ, paths are
    // only not found here, and are read and found by value instead.
    static std::size_t const defaultIndexHash = hash_value(lang::core::PathElementIndex());
    std::size_t container = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::size_t element = name_hash(names[i]);
        boost::hash_combine(element, defaultIndexHash);
        boost::hash_combine(container, element);
    }
    std::size_t hash = container;
    boost::hash_combine(hash, name_hash(names[count - 1]));
    auto const found = mPaths.find(PlainPathKey{hash, names, count}, PathHash(), PathEqual());
    return found == mPaths.end() ? nullptr : &found->expression;
}

bool ParseSession::PathEqual::operator()(PlainPathKey const& key, PathEntry const& entry) const {
    if (key.hash != entry.hash)
        return false;
    auto const& path = entry.expression.get<lang::core::ValuePath>();
    auto const& elements = path.container().elements();
    if (elements.size() + 1 != key.count || path.tail().index() ||
        !is_name(path.tail().name(), key.names[key.count - 1]))
        return false;
    static lang::core::PathElementIndex const defaultIndex;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].index() != defaultIndex || !is_name(elements[i].name(), key.names[i]))
            return false;
    return true;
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

/*
 * Keeps the state of a running parse call: memo tables, a nesting count, and one kept copy of the
 * paths, containers and scalars read so far. Constructing a session makes it the current one and
 * destroying it brings back the one before, so sessions must end in reverse order of their start.
 * The kept values sit in deques, and an index per kind maps a hash to a position in them; a lookup
 * compares the values at the positions the hash leads to. The free functions at the end forward to
 * the current session, or hand back an unshared value when there is none.
 */
#include <vq/expr/parse/impl/ParseSession.hpp>

#include <cstring>
#include <limits>
#include <type_traits>

namespace vq {
namespace parse {
namespace {

// Whether a ParseSession::SharingOff exists on the thread.
thread_local bool sharingOff = false;

} // namespace

NestingLimitReached::NestingLimitReached()
    : std::runtime_error("nesting limit reached") {}

// The sharing switch is read once, here: a SharingOff made or ended later does not change a
// session that already exists.
ParseSession::ParseSession()
    : mShares(!sharingOff)
    , mPrevious(sCurrent) {
    sCurrent = this;
}

ParseSession::~ParseSession() {
    sCurrent = mPrevious;
}

// Remembers the earlier setting, so that with nested scopes sharing stays off until the outermost
// one ends.
ParseSession::SharingOff::SharingOff() noexcept
    : mWasOff(sharingOff) {
    sharingOff = true;
}

ParseSession::SharingOff::~SharingOff() {
    sharingOff = mWasOff;
}

// ---- Memo ----------------------------------------------------------------------------------

void ParseSession::leave_memoized() noexcept {
    // An inner rule's return must keep the entries, as the rules still running around it may back
    // up and ask for them again.
    if (--mMemoDepth != 0)
        return;
    std::get<0>(mTables).clear();
    std::get<1>(mTables).clear();
    mFailures.clear();
}

// ---- Nesting -------------------------------------------------------------------------------

void ParseSession::enter_level() {
    // Tested before counting, so a refused level leaves the count as it was and must not be left
    // again. With a limit of 512, the 513th open level throws.
    if (mNesting == kMaxNesting)
        throw NestingLimitReached();
    ++mNesting;
}

// ---- Sharing -------------------------------------------------------------------------------

namespace {

// Appends value to kept and files its position, stride i + offset for the i-th value, under hash.
template <class T>
void keep(zvx::PositionIndex& index, std::deque<T>& kept, std::size_t stride, std::size_t offset,
          std::size_t hash, T const& value) {
    // The value goes in first because its position follows from the new size. With stride 2, the
    // third value gets position 4 at offset 0 and 5 at offset 1.
    kept.push_back(value);
    try {
        index.insert_new(hash, stride * (kept.size() - 1) + offset);
    } catch (...) {
        // Without its index entry the value could never be found, so it is taken out again and
        // both containers stay as they were.
        kept.pop_back();
        throw;
    }
}

} // namespace

lang::core::ContainerPath ParseSession::shared_container(lang::core::ContainerPath const& path) {
    if (!mShares)
        return path;
    std::size_t const hash = path.hash();
    std::size_t const found = mContainerIndex.find(
        hash, [&](std::size_t position) { return mContainers[position] == path; });
    if (found != zvx::PositionIndex::npos)
        return mContainers[found];
    keep(mContainerIndex, mContainers, 1, 0, hash, path);
    return path;
}

lang::core::ValuePath ParseSession::shared_path(lang::core::ValuePath const& path) {
    if (!mShares)
        return path;
    // Looks among the kept expressions as well as the key paths, so a path already held by an
    // expression is not kept a second time.
    std::size_t const hash = hash_value(path);
    std::size_t const found = find_path(hash, path);
    if (found != zvx::PositionIndex::npos)
        return path_at(found);
    // Paths and path expressions share one index: odd positions stand for mKeyPaths, even ones for
    // mPathExpressions, and half the position, rounded down, is the place in either.
    keep(mPathIndex, mKeyPaths, 2, 1, hash, path);
    return path;
}

std::size_t ParseSession::find_path(std::size_t hash, lang::core::ValuePath const& path) const {
    return mPathIndex.find(hash, [&](std::size_t position) { return path_at(position) == path; });
}

void ParseSession::keep_expression(std::size_t hash, core::Expression const& expression) {
    // This flag list runs parallel to mPathExpressions, one flag per expression, so it is
    // shortened again if keeping the expression fails.
    mReadFromPlainText.push_back(false);
    try {
        keep(mPathIndex, mPathExpressions, 2, 0, hash, expression);
    } catch (...) {
        mReadFromPlainText.pop_back();
        throw;
    }
}

// Returns an even position in every case, making the expression if the path is new or was kept
// only as a key. Position 5, for example, is mKeyPaths[2], which gets an expression and a new even
// position.
std::size_t ParseSession::expression_position(std::size_t hash, lang::core::ValuePath const& path) {
    std::size_t const found = find_path(hash, path);
    if (found != zvx::PositionIndex::npos && found % 2 == 0)
        return found;
    if (found == zvx::PositionIndex::npos) {
        keep_expression(hash, core::Expression(path));
    } else {
        // A key read before: its expression is made now, once, and kept in its place.
        keep_expression(hash, core::Expression(mKeyPaths[found / 2]));
        // Erased only after the expression is kept, so a failure there leaves the key findable.
        // The path itself stays in mKeyPaths, since removing it would shift the positions of
        // others.
        mPathIndex.erase(hash, found);
    }
    return 2 * (mPathExpressions.size() - 1);
}

core::Expression ParseSession::path_expression(lang::core::ValuePath const& path) {
    if (!mShares)
        return core::Expression(path);
    return mPathExpressions[expression_position(hash_value(path), path) / 2];
}

namespace {

// Whether the names of path, joined by dots, are the identifiers of text. Identifiers hold no
// dot, so each name but the last must end at one.
bool spells(lang::core::ValuePath const& path, PlainPathText const& text) {
    char const* rest = text.first;
    char const* const end = text.first + text.size;
    auto const begins_with = [&](lang::core::PathElementName const& name, bool lastName) {
        zvx::VxId const* const id = name.identifier();
        if (!id)
            return false;
        zvx::TableString const& written = id->text();
        std::size_t const left = static_cast<std::size_t>(end - rest);
        // For "ab.c", the name "ab" needs 2 < 4 and a dot at offset 2, then "c" must fill the one
        // byte left. The strict comparison keeps the look at the dot inside the text.
        bool const fits = lastName ? written.size() == left
                                   : written.size() < left && rest[written.size()] == '.';
        if (!fits || std::memcmp(written.data(), rest, written.size()) != 0)
            return false;
        rest += written.size() + 1;
        return true;
    };
    for (lang::core::ContainerPathElement const& element : path.container())
        if (!begins_with(element.name(), false))
            return false;
    return begins_with(path.tail().name(), true);
}

// Whether no element of path has an index, as in a path read from a plain path's text. A path
// with an index hashes apart from the text its names spell, but for the bits the index compares.
bool has_no_index(lang::core::ValuePath const& path) {
    for (lang::core::ContainerPathElement const& element : path.container())
        if (!element.index().is_default())
            return false;
    return !path.tail().index();
}

} // namespace

void ParseSession::remember_recent(PlainPathText const& text,
                                   core::Expression const& expression) noexcept {
    if (text.size > std::numeric_limits<std::uint32_t>::max())
        return;
    static_assert(std::is_trivial_v<RecentPlainPath>, "slots made of zero bytes are empty slots");
    if (!mRecentPlainPaths) {
        mRecentPlainPaths.reset(
            static_cast<RecentPlainPath*>(std::calloc(kRecentPlainPaths, sizeof(RecentPlainPath))));
        if (!mRecentPlainPaths)
            return; // without them look-ups only take the longer way
    }
    // The slot holds bare pointers. The expression stays put because a deque does not move its
    // elements when one is appended; the text's bytes must stay readable as long as the slot may
    // be compared.
    recent_slot(text) = {static_cast<std::uint32_t>(text.hash),
                         static_cast<std::uint32_t>(text.size), text.first, &expression};
}

core::Expression ParseSession::path_expression(lang::core::ValuePath const& path,
                                               PlainPathText const& text) {
    if (!mShares)
        return core::Expression(path);
    // A path the text reads as hashes as the text, whose hash is made already.
    bool const readsAsText = has_no_index(path) && spells(path, text);
    std::size_t const position =
        expression_position(readsAsText ? text.hash : hash_value(path), path);
    core::Expression const& expression = mPathExpressions[position / 2];
    // Set the first time a plain text spells this path; until then find_plain_path does not return
    // the expression.
    if (readsAsText && !mReadFromPlainText[position / 2]) {
        mReadFromPlainText[position / 2] = true;
        remember_recent(text, expression);
    }
    return expression;
}

core::Expression const* ParseSession::find_plain_path(PlainPathText const& text) {
    if (!mShares)
        return nullptr;
    if (mRecentPlainPaths) {
        RecentPlainPath const& recent = recent_slot(text);
        // The size is compared before the bytes, so a nonempty text never gets as far as the null
        // pointer of an empty slot. The stored hash is only the low 32 bits, so the bytes decide.
        if (recent.hash == static_cast<std::uint32_t>(text.hash) && recent.size == text.size &&
            std::memcmp(recent.first, text.first, text.size) == 0)
            return recent.expression;
    }
    std::size_t const found = mPathIndex.find(text.hash, [&](std::size_t position) {
        // The parity test must come first: an odd position belongs to mKeyPaths and says nothing
        // about the flags or expressions at its half.
        return position % 2 == 0 && mReadFromPlainText[position / 2] &&
               spells(mPathExpressions[position / 2].get<lang::core::ValuePath>(), text);
    });
    if (found == zvx::PositionIndex::npos)
        return nullptr;
    core::Expression const& expression = mPathExpressions[found / 2];
    remember_recent(text, expression);
    return &expression;
}

core::Expression ParseSession::constant_expression(lang::core::Constant const& constant) {
    lang::core::ScalarConstant const* scalar = constant.get_if<lang::core::ScalarConstant>();
    if (!mShares || !scalar)
        return core::Expression(constant);
    ScalarKey const key = scalar->visit([&](auto value) {
        // Zeroed first because a number narrower than eight bytes fills only part of it, and
        // leftover bytes would make equal keys differ.
        std::uint64_t bits = 0;
        auto const number = value.value();
        static_assert(sizeof(number) <= sizeof(bits));
        std::memcpy(&bits, &number, sizeof(number));
        // The type is part of the key because values of two alternatives can have the same bits.
        return ScalarKey(static_cast<std::size_t>(scalar->type()), bits);
    });
    std::size_t const hash = hash_value(*scalar);
    std::size_t const found = mScalarIndex.find(
        hash, [&](std::size_t position) { return mScalars[position].first == key; });
    if (found != zvx::PositionIndex::npos)
        return mScalars[found].second;
    core::Expression const expression(constant);
    keep(mScalarIndex, mScalars, 1, 0, hash,
         std::pair<ScalarKey, core::Expression>(key, expression));
    return expression;
}

lang::core::ContainerPath shared_container(lang::core::ContainerPath const& path) {
    // With sessions nested, the innermost answers, so values kept by an outer one are not found
    // from here.
    ParseSession* session = ParseSession::current();
    return session ? session->shared_container(path) : path;
}

core::Expression path_expression(lang::core::ValuePath const& path) {
    ParseSession* session = ParseSession::current();
    return session ? session->path_expression(path) : core::Expression(path);
}

lang::core::ValuePath shared_path(lang::core::ValuePath const& path) {
    ParseSession* session = ParseSession::current();
    return session ? session->shared_path(path) : path;
}

core::Expression constant_expression(lang::core::Constant const& constant) {
    ParseSession* session = ParseSession::current();
    return session ? session->constant_expression(constant) : core::Expression(constant);
}

} // namespace parse
} // namespace vq

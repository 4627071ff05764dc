#pragma once

#include <vq/expr/parse/impl/MemoTable.hpp>

#include <vq/core/Expression.hpp>

#include <lang/core/Constant.hpp>
#include <lang/core/Path.hpp>

#include <zvx/KeyedHash.hpp>
#include <zvx/PositionIndex.hpp>

#include <boost/functional/hash.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace vq {
namespace parse {

// The text of a plain path (identifiers joined by dots, without indices or blanks), with its hash
// computed once for both finding and remembering it; empty where no plain path was read. A plain
// path hashes as the text it is written as, so the hash is the one of the path it reads as.
struct PlainPathText {
    PlainPathText() noexcept = default;
    PlainPathText(char const* first, char const* last) noexcept
        : first(first)
        , size(static_cast<std::size_t>(last - first))
        , hash(hash_of(first, size)) {}

    char const* first = nullptr;
    std::size_t size = 0;
    std::size_t hash = 0;

private:
    static std::size_t hash_of(char const* text, std::size_t size) noexcept {
        zvx::KeyedHashBytes hash;
        hash.add(text, size);
        return hash.value();
    }
};

// How deep constructs may nest in a text; what counts as one level is stated with the parser
// that counts (SessionParsers.hpp). A level costs at most about 8 KiB of stack in an optimised
// build, so a text at the limit parses within 4 MiB; the frames of a build with a sanitizer are
// several times larger, and deep texts need a thread with a larger stack there.
constexpr unsigned long kMaxNesting = 512;

// Thrown when a text nests past the limit; the entry points turn it into
// lang::core::NestingTooDeep, which holds the whole text.
struct NestingLimitReached : std::runtime_error {
    NestingLimitReached();
};

// Everything one parse call keeps while it runs: what the memoized rules read at each position,
// how deep the text nests, and the paths and scalars read so far, so that equal ones share one
// object. Each entry point makes one for its call, and so does the grammar test harness. While
// it exists it is the calling thread's current session, which the rules reach through current();
// calls on other threads have sessions of their own, so nothing here is shared between threads.
class ParseSession {
public:
    ParseSession();
    ~ParseSession();
    ParseSession(ParseSession const&) = delete;
    ParseSession& operator=(ParseSession const&) = delete;

    // The session of the calling thread's parse call, the innermost when sessions are nested;
    // null outside one, where rules parse plainly: nothing is remembered, counted or shared.
    static ParseSession* current() noexcept { return sCurrent; }

    // While one exists, the sessions its thread begins remember and share nothing: every rule
    // reads its text, every form of a choice is tried, and every path and scalar is an object of
    // its own, as if nothing had been read before; the nesting is counted as always. For tests,
    // which compare a parse with sharing against one without.
    class SharingOff {
    public:
        SharingOff() noexcept;
        ~SharingOff();
        SharingOff(SharingOff const&) = delete;
        SharingOff& operator=(SharingOff const&) = delete;

    private:
        bool mWasOff;
    };

    // Whether the session remembers and shares what it reads: false where it began while a
    // SharingOff existed on its thread.
    bool shares() const noexcept { return mShares; }

    // ---- Memo: what a memoized rule read at a position ------------------------------------
    //
    // The results are kept while an outermost memoized rule runs and dropped when it returns:
    // nothing outside such a rule reads its text again, and memory stays bounded by the largest
    // expression instead of growing with the text.

    using Key = std::pair<void const*, char const*>; // the rule, the position

    template <class T>
    struct Entry {
        bool matched = false;
        char const* end = nullptr;
        T value;
    };

    template <class T>
    Entry<T> const* find(Key const& key) const {
        return std::get<Table<T>>(mTables).find(key);
    }
    template <class T>
    void store(Key const& key, Entry<T> entry) {
        std::get<Table<T>>(mTables).store(key, std::move(entry));
    }
    bool failed(Key const& key) const { return mFailures.find(key) != nullptr; }
    void store_failure(Key const& key) { mFailures.store(key, true); }

    // Counts the memoized rules running; when the outermost returns, the entries are dropped.
    void enter_memoized() noexcept { ++mMemoDepth; }
    void leave_memoized() noexcept;

    // ---- Nesting: how many levels deep the text being read is --------------------------------

    // Throws NestingLimitReached when the text is already kMaxNesting levels deep.
    void enter_level();
    void leave_level() noexcept { --mNesting; }

    // ---- Sharing: one object for equal paths and scalars -------------------------------------
    //
    // Texts name the same paths and containers over and over. Paths are immutable and compare by
    // value, so every equal path (container path) read in the call is given the storage of the
    // first one, and every equal value-path expression the one storage: a parsed model then takes a
    // fraction of the memory of a copy per occurrence. A value path is built on its shared
    // container where it is read (the value path grammar), so the path handed in is kept as it is.

    lang::core::ContainerPath shared_container(lang::core::ContainerPath const& path);
    // The container path read before in the call that has this hash (lang::core::hash_elements)
    // and for which isPath(path) holds, or null: a container is found before it is built.
    template <class IsPath>
    lang::core::ContainerPath const* find_container(std::size_t hash, IsPath const& isPath) const {
        if (!mShares)
            return nullptr;
        std::size_t const found = mContainerIndex.find(
            hash, [&](std::size_t position) { return isPath(mContainers[position]); });
        return found == zvx::PositionIndex::npos ? nullptr : &mContainers[found];
    }
    core::Expression path_expression(lang::core::ValuePath const& path);
    // The path's storage alone, for a path read as a key: no expression is made for it.
    lang::core::ValuePath shared_path(lang::core::ValuePath const& path);
    // The expression a plain path written as text was read into before in the call, or null.
    // Found by the text alone, so that a path read again builds nothing.
    core::Expression const* find_plain_path(PlainPathText const& text);
    // path_expression for a path read whole from the plain path written as text, which later
    // reads of that text then find by find_plain_path.
    core::Expression path_expression(lang::core::ValuePath const& path, PlainPathText const& text);
    // The expression of a constant; equal scalars share one node.
    core::Expression constant_expression(lang::core::Constant const& constant);

private:
    // Constant-initialised, so that the rules read it with one load, without a call.
    static inline thread_local ParseSession* sCurrent = nullptr;

    bool const mShares;

    // Memo.
    // Unlike the tables of paths and scalars, this one is not keyed by what the text says but
    // by where in memory it lies: a text decides which of its positions are kept, not their
    // addresses, which it cannot learn, and the mixing spreads consecutive addresses over the
    // table. It is asked at nearly every position, where a keyed hash would cost about a
    // twentieth of the parse.
    struct KeyHash {
        std::size_t operator()(Key const& key) const noexcept { return boost::hash_value(key); }
    };
    template <class T>
    using Table = MemoTable<Key, Entry<T>, KeyHash>;

    std::tuple<Table<core::Expression>, Table<lang::core::Constant>> mTables;
    MemoTable<Key, bool, KeyHash> mFailures;
    unsigned long mMemoDepth = 0;

    // Nesting.
    unsigned long mNesting = 0;

    // Sharing. The paths read in the call, in the order read, found through an index of
    // positions by the hashes of the paths (a slot of 8 bytes, at most three quarters of the
    // slots used); a look-up reads a path only where the hashes agree. A path read as an
    // expression is kept as its expression, at an even position; one read only as a key is kept
    // as the path, at an odd position, until an expression first reads it. A plain path's text
    // hashes as its path, so the same index finds the paths read from plain texts: those marked
    // in mReadFromPlainText, whose paths are the ones their texts read as.
    std::deque<core::Expression> mPathExpressions;
    std::vector<bool> mReadFromPlainText; // by the position in mPathExpressions
    std::deque<lang::core::ValuePath> mKeyPaths;
    zvx::PositionIndex mPathIndex;
    lang::core::ValuePath const& path_at(std::size_t position) const {
        return position % 2 == 0 ? mPathExpressions[position / 2].get<lang::core::ValuePath>()
                                 : mKeyPaths[position / 2];
    }
    // The position of the path equal to path, or zvx::PositionIndex::npos.
    std::size_t find_path(std::size_t hash, lang::core::ValuePath const& path) const;
    // The position of the expression of path, filed now where no path equal to it was.
    std::size_t expression_position(std::size_t hash, lang::core::ValuePath const& path);
    void keep_expression(std::size_t hash, core::Expression const& expression);
    // The plain paths found or read last, each in the slot of its hash, so that a text read
    // again is compared with the text it was found by, as a few bytes, instead of with its
    // path's names. A fixed number of slots, made zero when first used, so that the memory only
    // of the slots a call fills is touched: a text that defeats them only makes its look-ups take
    // the longer way.
    struct RecentPlainPath {
        std::uint32_t hash;
        std::uint32_t size; // 0 for an empty slot
        char const* first;
        core::Expression const* expression;
    };
    static constexpr std::size_t kRecentPlainPaths = 16384;
    struct FreeSlots {
        void operator()(RecentPlainPath* slots) const noexcept { std::free(slots); }
    };
    std::unique_ptr<RecentPlainPath[], FreeSlots> mRecentPlainPaths;
    void remember_recent(PlainPathText const& text, core::Expression const& expression) noexcept;
    // The slot of the text: the index compares the hash's low bits, the slot is chosen by others.
    RecentPlainPath& recent_slot(PlainPathText const& text) const noexcept {
        return mRecentPlainPaths[(static_cast<std::uint64_t>(text.hash) >> 32) % kRecentPlainPaths];
    }
    // The container paths read in the call, found the same way.
    std::deque<lang::core::ContainerPath> mContainers;
    zvx::PositionIndex mContainerIndex;

    // A scalar by the alternative it holds and the bits of its value, so that values equal
    // as numbers but written differently (0 and -0, NaN payloads) are told apart.
    using ScalarKey = std::pair<std::size_t, std::uint64_t>;
    std::deque<std::pair<ScalarKey, core::Expression>> mScalars;
    zvx::PositionIndex mScalarIndex;

    // The session that was current before this one.
    ParseSession* mPrevious;
};

// The sharing of the current session, for conversions; outside a session each returns a path or
// expression of its own.
lang::core::ContainerPath shared_container(lang::core::ContainerPath const& path);
lang::core::ValuePath shared_path(lang::core::ValuePath const& path);
core::Expression path_expression(lang::core::ValuePath const& path);
core::Expression constant_expression(lang::core::Constant const& constant);

} // namespace parse
} // namespace vq

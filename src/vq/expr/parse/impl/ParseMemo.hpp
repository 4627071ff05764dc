#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <vq/core/Expression.hpp>

#include <lang/core/Constant.hpp>

#include <boost/functional/hash.hpp>
#include <boost/unordered_set.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace vq {
namespace parse {

// What a few rules read at a text position, for the duration of one parse call on one thread,
// so that alternatives that backtrack over an expression or a constant do not read it again and
// nesting costs linear time. The results are kept while an outermost remembered rule runs and
// dropped when it returns: nothing outside such a rule re-reads its text, and memory stays
// bounded by the largest expression instead of growing with the text.
class ParseMemo {
public:
    using Key = std::pair<void const*, char const*>; // the rule, the position

    template <class T>
    struct Entry {
        bool matched;
        char const* end;
        T value;
    };

    // The memo of the calling thread's current parse call, or null outside one.
    static ParseMemo* current() noexcept;

    template <class T>
    Entry<T> const* find(Key const& key) const {
        auto const& table = std::get<Table<T>>(mTables);
        auto const found = table.find(key);
        return found == table.end() ? nullptr : &found->second;
    }
    template <class T>
    void store(Key const& key, Entry<T> entry) {
        std::get<Table<T>>(mTables).insert_or_assign(key, std::move(entry));
    }
    bool failed(Key const& key) const { return mFailures.count(key) != 0; }
    void store_failure(Key const& key) { mFailures.insert(key); }

    // Counts the remembered rules running; when the outermost returns, the entries are dropped.
    void enter() noexcept { ++mDepth; }
    void leave() noexcept;

private:
    struct KeyHash {
        std::size_t operator()(Key const& key) const noexcept { return boost::hash_value(key); }
    };
    template <class T>
    using Table = std::unordered_map<Key, Entry<T>, KeyHash>;

    std::tuple<Table<core::Expression>, Table<lang::core::Constant>> mTables;
    std::unordered_set<Key, KeyHash> mFailures;
    unsigned long mDepth = 0;
    // The value-path expressions read in the call with the hashes of their paths, found by
    // path; see shared_path(). The hash is kept so that growing the table and telling unequal
    // paths apart need not read the paths again.
    struct PathEntry {
        std::size_t hash;
        core::Expression expression;
    };
    struct PathKey {
        std::size_t hash;
        lang::core::ValuePath const& path;
    };
    struct PathHash {
        std::size_t operator()(PathEntry const& entry) const noexcept { return entry.hash; }
        std::size_t operator()(PathKey const& key) const noexcept { return key.hash; }
    };
    struct PathEqual {
        bool operator()(PathEntry const& a, PathEntry const& b) const;
        bool operator()(PathKey const& key, PathEntry const& entry) const;
    };
    boost::unordered_set<PathEntry, PathHash, PathEqual> mPaths;
    std::unordered_set<lang::core::ContainerPath, boost::hash<lang::core::ContainerPath>>
        mContainers;

    // A scalar by the alternative it holds and the bits of its value, so that values equal
    // as numbers but written differently (0 and -0, NaN payloads) are told apart.
    using ScalarKey = std::pair<std::size_t, std::uint64_t>;
    std::unordered_map<ScalarKey, core::Expression, boost::hash<ScalarKey>> mScalars;

    friend core::Expression path_expression(lang::core::ValuePath const& path);
    // The expression of a constant; within a parse call, equal scalars share one node.
    core::Expression constant_expression(lang::core::Constant const& constant);
    friend core::Expression constant_expression(lang::core::Constant const& constant);
    friend lang::core::ContainerPath shared_container(lang::core::ContainerPath const& path);
};

// Texts name the same paths and containers over and over. Paths are immutable and compare by
// value, so within a parse call every equal path (container path) is given the storage of the
// first one read, and every equal value-path expression the one node: a parsed model then takes
// a fraction of the memory of a copy per occurrence. Outside a parse call these return a path or
// expression of their own.
lang::core::ContainerPath shared_container(lang::core::ContainerPath const& path);
lang::core::ValuePath shared_path(lang::core::ValuePath const& path);
core::Expression path_expression(lang::core::ValuePath const& path);
// The expression of a constant; within a parse call, equal scalars share one node.
core::Expression constant_expression(lang::core::Constant const& constant);

// Installs a memo for the calling thread until the scope ends.
class ParseMemoScope {
public:
    ParseMemoScope() noexcept;
    ~ParseMemoScope();
    ParseMemoScope(ParseMemoScope const&) = delete;
    ParseMemoScope& operator=(ParseMemoScope const&) = delete;

private:
    ParseMemo mMemo;
    ParseMemo* mPrevious;
};

enum class Remember { Results, Failures };

// Wraps a rule's definition so that, within a parse call, it runs at most once per position.
// Remember::Failures is for rules that add to an attribute handed in, whose result therefore
// depends on more than the position: only that they fail there is remembered.
template <class Rule, Remember What = Remember::Results>
struct MemoizedParse {
    typename Rule::function_type inner;
    void const* rule;
    // Where the rule can nest, and so be worth remembering; null for everywhere.
    bool (*nestsAt)(Iterator, Iterator);

    bool operator()(Iterator& first, Iterator const& last, typename Rule::context_type& context,
                    typename Rule::skipper_type const& skipper) const {
        ParseMemo* memo = ParseMemo::current();
        if (!memo || (nestsAt && !nestsAt(first, last)))
            return inner(first, last, context, skipper);
        using Value = typename Rule::attr_type;
        char const* const position = first == last ? nullptr : &*first;
        ParseMemo::Key const key(rule, position);
        if constexpr (What == Remember::Results) {
            if (auto const* entry = memo->find<Value>(key)) {
                if (!entry->matched)
                    return false;
                boost::fusion::at_c<0>(context.attributes) = entry->value;
                first += entry->end - position;
                return true;
            }
        } else if (memo->failed(key)) {
            return false;
        }
        struct Depth {
            ParseMemo& memo;
            explicit Depth(ParseMemo& m)
                : memo(m) {
                memo.enter();
            }
            ~Depth() { memo.leave(); }
        } const depth(*memo);
        Iterator const start = first;
        bool const matched = inner(first, last, context, skipper);
        if (position) {
            if constexpr (What == Remember::Results)
                memo->store<Value>(
                    key, {matched, position + (first - start),
                          matched ? boost::fusion::at_c<0>(context.attributes) : Value()});
            else if (!matched)
                memo->store_failure(key);
        }
        return matched;
    }
};

// How deep the nesting rules may call each other on one thread: every bracket, brace, call,
// parenthesis, prefix operator, tuple type and event level counts one. A level costs at most
// about 8 KiB of stack in an optimised build, so a text at the limit parses within 4 MiB; the
// frames of a build with a sanitizer are several times larger, and deep texts need a thread with
// a larger stack there.
constexpr unsigned long kMaxNesting = 512;

// Thrown by a nesting rule past the limit; the entry points turn it into
// lang::core::NestingTooDeep, which holds the whole text.
struct NestingLimitReached : std::runtime_error {
    NestingLimitReached();
};

// Counts the nesting rules running on this thread; throws NestingLimitReached past the limit.
class NestingLevel {
public:
    NestingLevel();
    ~NestingLevel();
    NestingLevel(NestingLevel const&) = delete;
    NestingLevel& operator=(NestingLevel const&) = delete;
};

template <class Rule>
struct NestingLimitedParse {
    typename Rule::function_type inner;

    bool operator()(Iterator& first, Iterator const& last, typename Rule::context_type& context,
                    typename Rule::skipper_type const& skipper) const {
        NestingLevel const level;
        return inner(first, last, context, skipper);
    }
};

// Makes a rule through which texts nest count towards the nesting limit.
template <class Rule>
void limit_nesting(Rule& rule) {
    rule.f = NestingLimitedParse<Rule>{rule.f};
}

// Makes rule remember what it read, per position, during a parse call; with nestsAt, only at
// the positions where it can nest.
template <Remember What = Remember::Results, class Rule>
void remember(Rule& rule, bool (*nestsAt)(Iterator, Iterator) = nullptr) {
    rule.f = MemoizedParse<Rule, What>{rule.f, &rule, nestsAt};
}

// Whether the text continues, after whitespace, with a bracket or a brace: the only places where
// a constant nests.
bool opens_bracket_or_brace(Iterator first, Iterator last);

} // namespace parse
} // namespace vq

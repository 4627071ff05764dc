#pragma once

#include <vq/core/Expression.hpp>

#include <string>
#include <unordered_map>

namespace vq {
namespace parse {

// The results of the expression rule by text position, for the duration of one parse call on one
// thread, so that no alternative that backtracks over an expression reads it a second time.
// Results are kept while an outermost expression is being read and dropped when it is done:
// nothing outside an expression re-reads one, and memory stays bounded by the largest
// expression instead of growing with the text.
class ExpressionMemo {
public:
    struct Entry {
        bool matched;
        char const* end;
        core::Expression value;
    };

    // The memo of the calling thread's current parse call, or null outside one.
    static ExpressionMemo* current() noexcept;

    Entry const* find(char const* position) const;
    void store(char const* position, Entry entry);

    // Counts the expressions being read; when the outermost one is done the entries are dropped.
    void enter() noexcept { ++mDepth; }
    void leave() noexcept;

private:
    std::unordered_map<char const*, Entry> mEntries;
    unsigned long mDepth = 0;
};

// Installs a memo for the calling thread until the scope ends.
class ExpressionMemoScope {
public:
    ExpressionMemoScope() noexcept;
    ~ExpressionMemoScope();
    ExpressionMemoScope(ExpressionMemoScope const&) = delete;
    ExpressionMemoScope& operator=(ExpressionMemoScope const&) = delete;

private:
    ExpressionMemo mMemo;
    ExpressionMemo* mPrevious;
};

} // namespace parse
} // namespace vq

/*
 * Holds a vector of entries and passes construction, access, swap and equality straight to it;
 * TestSystems and TestSystemBundles are this template with their own entry pairs.
 */
#pragma once

#include <utility>
#include <vector>

namespace vq {
namespace core {

// A collection of test entries in text order.
template <class Entry>
class TestCollection {
public:
    using Entries = std::vector<Entry>;

    TestCollection() = default;
    // Takes the entries by value and moves them in, so a caller passing a temporary pays no
    // element copies.
    explicit TestCollection(Entries entries)
        : mEntries(std::move(entries)) {}

    Entries const& entries() const noexcept { return mEntries; }
    // The entries for changing.
    Entries& entries_() noexcept { return mEntries; }

    void swap(TestCollection& other) noexcept { mEntries.swap(other.mEntries); }
    friend void swap(TestCollection& a, TestCollection& b) noexcept { a.swap(b); }

    friend bool operator==(TestCollection const& a, TestCollection const& b) {
        return a.mEntries == b.mEntries;
    }
    friend bool operator!=(TestCollection const& a, TestCollection const& b) { return !(a == b); }

private:
    Entries mEntries;
};

} // namespace core
} // namespace vq

/*
 * Checks a reference-counted vector whose copies share one block until one of them changes.
 * Allocation tests compare allocation_count before and after an operation, and storage tests
 * compare data pointers or use counts. Lifetime tests fill the vector with Tracked, which
 * registers live objects by address and can refuse a copy, while TrackedScope checks that the
 * registry is empty before and after each test. The registry has no locking, so the thread tests
 * use Counted, which has an atomic counter.
 */
#include <zvx/SharedVector.hpp>

#include "AllocationCount.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <limits>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using zvx::SharedVector;

// An element that records every live object by address, so that a leak, a double destruction
// or a destruction of something never built shows up; its copy can be made to throw.
class Tracked {
public:
    explicit Tracked(int value)
        : mValue(value) {
        enter();
    }
    // A limit of 2 lets two copies succeed and makes the third throw. The throw comes before
    // enter(), so a refused object is never registered; its destructor does not run either,
    // because its constructor did not finish. Declaring this constructor also leaves the class
    // without a move constructor, so moving an element copies it and can throw too.
    Tracked(Tracked const& other)
        : mValue(other.mValue) {
        if (copiesBeforeThrow() == 0)
            throw std::runtime_error("copy refused");
        if (copiesBeforeThrow() > 0)
            --copiesBeforeThrow();
        enter();
    }
    // Both objects are already alive at their addresses, so assignment leaves the registry alone.
    // It does not count against the copy limit either.
    Tracked& operator=(Tracked const& other) {
        mValue = other.mValue;
        return *this;
    }
    // erase returns 0 when the address is not registered, which means a second destruction or
    // memory that never held an object.
    ~Tracked() { EXPECT_EQ(live().erase(this), 1u) << "destroyed an object that was not alive"; }

    int value() const { return mValue; }
    friend bool operator==(Tracked const& a, Tracked const& b) { return a.mValue == b.mValue; }

    static std::set<Tracked const*>& live() {
        static std::set<Tracked const*> objects;
        return objects;
    }
    // Copies that still succeed; negative for no limit.
    static int& copiesBeforeThrow() {
        static int remaining = -1;
        return remaining;
    }

private:
    // insert reports false when the address is still registered, so an element was constructed
    // there without destroying the previous one.
    void enter() { EXPECT_TRUE(live().insert(this).second) << "built over a live object"; }
    int mValue;
};

// Fails the test unless every Tracked made inside the scope was destroyed exactly once.
class TrackedScope : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is static and outlives each test, so leftovers from an earlier test must
        // not be blamed on this one.
        ASSERT_TRUE(Tracked::live().empty());
        Tracked::copiesBeforeThrow() = -1;
    }
    void TearDown() override {
        // Lifts the limit even if the test ended early, so that it does not carry over into later
        // code.
        Tracked::copiesBeforeThrow() = -1;
        EXPECT_TRUE(Tracked::live().empty()) << Tracked::live().size() << " objects leaked";
    }
};

// Reads the elements by reference, since copying a Tracked would use up the copy limit.
std::vector<int> values(SharedVector<Tracked> const& v) {
    std::vector<int> out;
    for (Tracked const& t : v)
        out.push_back(t.value());
    return out;
}

// Builds the elements in place. Callers set a copy limit only after this returns, because growth
// may copy elements.
SharedVector<Tracked> tracked(std::vector<int> const& items) {
    SharedVector<Tracked> v;
    for (int i : items)
        v.emplace_back(i);
    return v;
}

std::vector<std::string> strings(SharedVector<std::string> const& v) {
    return std::vector<std::string>(v.begin(), v.end());
}

// Long enough to live on the heap, so that a dangling or moved-from element shows.
std::string const kLong = "a text well beyond the small-string buffer";

TEST(SharedVector, EmptyVectorsOfOneTypeShareOneStaticBlockWithoutAllocating) {
    std::size_t const before = allocation_count();
    SharedVector<int> a;
    SharedVector<int> b;
    SharedVector<int> copy(a);
    SharedVector<int> moved(std::move(b));
    a.clear();
    EXPECT_EQ(allocation_count(), before);
    EXPECT_TRUE(a.shares_storage_with(copy));
    EXPECT_TRUE(a.shares_storage_with(moved));
    // Moving from an empty vector leaves it on the static block, ready for use.
    EXPECT_TRUE(a.shares_storage_with(b));
    // The static block is not counted and has no room, so the first element always needs a block
    // of its own.
    EXPECT_EQ(a.use_count(), 0u);
    EXPECT_EQ(a.capacity(), 0u);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(a.begin(), a.end());
    SharedVector<long> otherType;
    EXPECT_NE(static_cast<void const*>(otherType.data()), static_cast<void const*>(a.data()));
}

TEST(SharedVector, EmptiedVectorsReturnToTheSharedEmptyBlock) {
    SharedVector<int> v{1, 2};
    SharedVector<int> moved(std::move(v));
    // A moved-from vector falls back to the static block, so it stays valid and empty.
    EXPECT_TRUE(v.shares_storage_with(SharedVector<int>()));
    moved.clear();
    EXPECT_TRUE(moved.shares_storage_with(SharedVector<int>()));
    EXPECT_EQ(moved.size(), 0u);
}

// The block header: the count, the capacity and the size.
constexpr std::size_t kHeaderBytes = 3 * sizeof(std::size_t);

TEST(SharedVector, GrowsIntoBlocksWhoseByteSizeIsAPowerOfTwo) {
    SharedVector<std::size_t> v;
    std::size_t allocations = 0;
    for (std::size_t i = 0; i < 1000; ++i) {
        std::size_t const capacity = v.capacity();
        std::size_t const before = allocation_count();
        v.push_back(i);
        // No allocation means the element went into spare room, so the capacity must not have
        // changed.
        if (allocation_count() == before) {
            EXPECT_EQ(v.capacity(), capacity);
            continue;
        }
        ++allocations;
        std::size_t const bytes = last_allocation_bytes();
        // A power of two has a single bit set, so subtracting one clears it and the AND gives 0,
        // as in 64 & 63.
        EXPECT_EQ(bytes & (bytes - 1), 0u) << bytes << " bytes is no power of two";
        EXPECT_EQ(capacity, i) << "allocated before the block was full";
        // The block is the smallest power of two that holds the elements: half of it would not.
        EXPECT_LT(bytes / 2, kHeaderBytes + (i + 1) * sizeof(std::size_t));
        EXPECT_LE(v.capacity() * sizeof(std::size_t), bytes);
        // With 8-byte sizes, a 64-byte block has 24 bytes of header and room for 5 elements. The
        // bytes not used by elements are 64 - 40 = 24, below the bound of 32; a capacity of 4
        // would leave 32 and fail.
        EXPECT_LT(bytes - v.capacity() * sizeof(std::size_t), kHeaderBytes + sizeof(std::size_t))
            << "the capacity leaves unused room in the block";
    }
    // With 8-byte sizes, the blocks double from 32 bytes (header and one element) to 8192 bytes,
    // which holds the 8024 bytes needed for 1000 elements. That makes 9 allocations, within the
    // bound.
    EXPECT_LE(allocations, 11u);
    for (std::size_t i = 0; i < v.size(); ++i)
        ASSERT_EQ(v[i], i);
}

TEST(SharedVector, ImpossibleSizeThrowsBadAllocAndLeavesTheVectorUnchanged) {
    SharedVector<int> v{1, 2, 3};
    int const* data = v.data();
    // The elements' bytes alone still fit in a size_t here, but adding the header would wrap
    // around. In the next call, multiplying by the element size already overflows.
    EXPECT_THROW(v.reserve(std::numeric_limits<std::size_t>::max() / sizeof(int)), std::bad_alloc);
    EXPECT_THROW(v.reserve(std::numeric_limits<std::size_t>::max()), std::bad_alloc);
    EXPECT_EQ(v, (SharedVector<int>{1, 2, 3}));
    EXPECT_EQ(v.data(), data);
}

struct Change {
    char const* name;
    std::function<void(SharedVector<std::string>&)> apply;
    std::vector<std::string> expected;
};

// Each expected list is the full content after applying the change to {kLong, "b", "c"}. The table
// copies kLong during static initialization, so kLong must be defined earlier in the same source.
std::vector<Change> const kChanges = {
    {"push_back", [](auto& v) { v.push_back("d"); }, {kLong, "b", "c", "d"}},
    {"emplace_back", [](auto& v) { v.emplace_back(3, 'e'); }, {kLong, "b", "c", "eee"}},
    {"pop_back", [](auto& v) { v.pop_back(); }, {kLong, "b"}},
    {"insert at front", [](auto& v) { v.insert(v.begin(), "z"); }, {"z", kLong, "b", "c"}},
    {"insert inside", [](auto& v) { v.insert(v.begin() + 2, "z"); }, {kLong, "b", "z", "c"}},
    {"insert at end", [](auto& v) { v.insert(v.end(), "z"); }, {kLong, "b", "c", "z"}},
    {"reserve", [](auto& v) { v.reserve(100); }, {kLong, "b", "c"}},
    {"clear", [](auto& v) { v.clear(); }, {}},
    {"assign", [](auto& v) { v = SharedVector<std::string>{"q"}; }, {"q"}},
};

TEST(SharedVector, ACopyNeverSeesTheOthersChanges) {
    for (Change const& change : kChanges) {
        SCOPED_TRACE(change.name);
        // Runs the change once on the copy and once on the original, as neither holder may have a
        // special role.
        for (bool changeOriginal : {false, true}) {
            SharedVector<std::string> original{kLong, "b", "c"};
            SharedVector<std::string> copy = original;
            ASSERT_TRUE(copy.shares_storage_with(original));
            ASSERT_EQ(original.use_count(), 2u);
            SharedVector<std::string>& changed = changeOriginal ? original : copy;
            SharedVector<std::string>& kept = changeOriginal ? copy : original;
            change.apply(changed);
            EXPECT_EQ(strings(changed), change.expected);
            EXPECT_EQ(strings(kept), (std::vector<std::string>{kLong, "b", "c"}));
            EXPECT_FALSE(changed.shares_storage_with(kept));
            // The changed vector must release its hold on the old block, bringing the count from 2
            // down to 1.
            EXPECT_EQ(kept.use_count(), 1u);
        }
    }
}

TEST(SharedVector, AnUnsharedVectorChangesInPlace) {
    SharedVector<int> v;
    // Reserves room for the most elements the test ever holds, so that no later step has a reason
    // to allocate.
    v.reserve(8);
    v.push_back(1);
    v.push_back(2);
    int const* data = v.data();
    std::size_t const before = allocation_count();
    v.push_back(3);
    v.pop_back();
    v.insert(v.begin(), 0);
    EXPECT_EQ(allocation_count(), before);
    EXPECT_EQ(v.data(), data);
    EXPECT_EQ(v, (SharedVector<int>{0, 1, 2}));
}

TEST(SharedVector, PopBackOnEmptyDoesNothing) {
    SharedVector<int> v;
    v.pop_back();
    EXPECT_TRUE(v.empty());
    EXPECT_TRUE(v.shares_storage_with(SharedVector<int>()));
}

TEST(SharedVector, AppendingOwnElementWorksWhenTheBlockMustBeReplaced) {
    struct Case {
        char const* name;
        bool shared;
    };
    // A full vector needs a larger block to grow; a shared one must leave its block to the other
    // holder.
    for (Case const c : {Case{"full", false}, Case{"shared", true}}) {
        SCOPED_TRACE(c.name);
        SharedVector<std::string> v{kLong};
        // Fills the spare room so that the next append cannot happen in place in the "full" case.
        // The strings differ from each other, so a wrong element would be noticed.
        while (v.size() < v.capacity())
            v.push_back(kLong + std::to_string(v.size()));
        SharedVector<std::string> const holder = c.shared ? v : SharedVector<std::string>();
        std::vector<std::string> expected = strings(v);
        expected.push_back(kLong);
        // The argument refers to an element inside v's own block. It must be copied before that
        // block is released or its elements are moved, or the new element would be read from a
        // dead or emptied string.
        v.push_back(v[0]);
        EXPECT_EQ(strings(v), expected);
        expected.insert(expected.begin(), expected[1]);
        // Inserting at the front also shifts the element the argument refers to, so reading it
        // after the shift would give the wrong text.
        v.insert(v.begin(), v[1]);
        EXPECT_EQ(strings(v), expected);
        v.emplace_back(v.back());
        expected.push_back(expected.back());
        EXPECT_EQ(strings(v), expected);
    }
}

TEST(SharedVector, RelationalOperatorsCompareElements) {
    EXPECT_EQ((SharedVector<int>{1, 2}), (SharedVector<int>{1, 2}));
    EXPECT_NE((SharedVector<int>{1, 2}), (SharedVector<int>{1}));
    EXPECT_LT((SharedVector<int>{1}), (SharedVector<int>{1, 2}));
    // The first differing element decides before the length does, so {1, 2} is less than {2}.
    EXPECT_LT((SharedVector<int>{1, 2}), (SharedVector<int>{2}));
    EXPECT_FALSE((SharedVector<int>{2}) < (SharedVector<int>{1, 2}));
}

using SharedVectorLifetime = TrackedScope;

TEST_F(SharedVectorLifetime, EveryElementIsDestroyedExactlyOnce) {
    {
        SharedVector<Tracked> a = tracked({1, 2, 3});
        SharedVector<Tracked> b = a;
        b.push_back(Tracked(4));
        SharedVector<Tracked> c = b;
        // c shares b's block here, so the first pop must separate them and leave b with four
        // elements.
        c.pop_back();
        c.pop_back();
        c.insert(c.begin() + 1, Tracked(9));
        a = c;
        SharedVector<Tracked> d(std::move(b));
        // After the swap d holds {1, 9, 2}, still shared with a, and c holds {1, 2, 3, 4}, taken
        // over from b. Appending to d then separates it from a.
        swap(d, c);
        for (int i = 0; i < 40; ++i)
            d.emplace_back(i);
        d.clear();
        EXPECT_EQ(values(a), (std::vector<int>{1, 9, 2}));
        EXPECT_EQ(values(c), (std::vector<int>{1, 2, 3, 4}));
        // Three elements remain in a and four in c; b was moved from and d was cleared.
        EXPECT_EQ(Tracked::live().size(), 7u);
    }
}

struct FailingChange {
    char const* name;
    int copiesBeforeThrow;
    std::function<void(SharedVector<Tracked>&)> apply;
};

TEST_F(SharedVectorLifetime, AFailedCopyLeavesTheVectorUnchanged) {
    // The number is how many copies succeed before one throws. With 0 the first copy fails; with 1
    // or 2 some elements already exist in a new block and must be destroyed again.
    std::vector<FailingChange> const changes = {
        {"push_back of a refused copy", 0, [](auto& v) { v.push_back(v[0]); }},
        {"copying into a larger block", 2, [](auto& v) { v.push_back(v[0]); }},
        {"insert", 0, [](auto& v) { v.insert(v.begin(), v[1]); }},
        {"reserve", 1, [](auto& v) { v.reserve(64); }},
    };
    for (FailingChange const& change : changes) {
        for (bool shared : {false, true}) {
            SCOPED_TRACE(std::string(change.name) + (shared ? ", shared" : ""));
            SharedVector<Tracked> v = tracked({1, 2});
            // Fills the block so that an append needs a larger one even when the vector is not
            // shared.
            while (v.size() < v.capacity())
                v.emplace_back(static_cast<int>(v.size()) + 1);
            std::vector<int> const before = values(v);
            Tracked const* data = v.data();
            std::size_t const capacity = v.capacity();
            // Counted before the holder is made, which is fine because sharing a block creates no
            // elements.
            std::size_t const alive = Tracked::live().size();
            SharedVector<Tracked> const holder = shared ? v : SharedVector<Tracked>();
            Tracked::copiesBeforeThrow() = change.copiesBeforeThrow;
            EXPECT_THROW(change.apply(v), std::runtime_error);
            Tracked::copiesBeforeThrow() = -1;
            EXPECT_EQ(values(v), before);
            // The same address shows that the old block was kept, not replaced by an equal one.
            EXPECT_EQ(v.data(), data);
            EXPECT_EQ(v.capacity(), capacity);
            EXPECT_EQ(Tracked::live().size(), alive);
        }
    }
}

TEST_F(SharedVectorLifetime, AFailedPopBackOfASharedVectorLeavesBothUnchanged) {
    SharedVector<Tracked> v = tracked({1, 2, 3});
    SharedVector<Tracked> const other = v;
    // Popping from a shared block of three means copying the two remaining elements into a new
    // block. The first copy succeeds and the second throws.
    Tracked::copiesBeforeThrow() = 1;
    EXPECT_THROW(v.pop_back(), std::runtime_error);
    Tracked::copiesBeforeThrow() = -1;
    EXPECT_TRUE(v.shares_storage_with(other));
    EXPECT_EQ(values(v), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Tracked::live().size(), 3u);
}

TEST_F(SharedVectorLifetime, AFailedRangeConstructionLeaksNothing) {
    std::vector<Tracked> const source = {Tracked(1), Tracked(2), Tracked(3)};
    // Set only after source is built, because filling it from the braced list copies each element.
    Tracked::copiesBeforeThrow() = 2;
    // The third copy throws, and the two elements already made must be destroyed although no
    // vector results.
    EXPECT_THROW(SharedVector<Tracked>(source.begin(), source.end()), std::runtime_error);
    Tracked::copiesBeforeThrow() = -1;
    EXPECT_EQ(Tracked::live().size(), source.size());
}

// Counts live objects atomically, for use from several threads.
struct Counted {
    static std::atomic<int>& live() {
        static std::atomic<int> count{0};
        return count;
    }
    explicit Counted(int v)
        : value(v) {
        ++live();
    }
    // Written out so that copies are counted too; an implicit copy constructor would skip the
    // increment while the destructor still decrements.
    Counted(Counted const& other)
        : value(other.value) {
        ++live();
    }
    ~Counted() { --live(); }
    int value;
};

TEST(SharedVectorThreads, CopiesMadeAndDroppedInSeveralThreadsKeepTheCountExact) {
    {
        SharedVector<Counted> shared;
        for (int i = 0; i < 16; ++i)
            shared.emplace_back(i);
        int const elements = Counted::live();
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            // t is captured by value because the loop goes on changing it. The threads only copy
            // from shared and never modify it, so it can be captured by reference.
            threads.emplace_back([&shared, t] {
                for (int round = 0; round < 2000; ++round) {
                    SharedVector<Counted> copy = shared;
                    SharedVector<Counted> second = copy;
                    // Holds in 20 of the 2000 rounds per thread, at different rounds for each:
                    // thread 3 at 3, 103, 203 and so on. The append must give second its own block
                    // and leave copy at 16 elements.
                    if (round % 100 == t) {
                        second.emplace_back(-1);
                        EXPECT_EQ(copy.size(), 16u);
                    }
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        // With all threads joined, a lost increment or decrement would leave a count other than 1.
        EXPECT_EQ(shared.use_count(), 1u);
        EXPECT_EQ(Counted::live(), elements);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(shared[i].value, i);
    }
    EXPECT_EQ(Counted::live(), 0);
}

TEST(SharedVectorThreads, TheLastHolderInAnyThreadDestroysTheElements) {
    for (int round = 0; round < 200; ++round) {
        std::vector<SharedVector<Counted>> holders(4);
        holders[0].emplace_back(round);
        for (std::size_t i = 1; i < holders.size(); ++i)
            holders[i] = holders[0];
        std::vector<std::thread> threads;
        // Each thread clears its own vector object, so the threads meet only in the shared block
        // and its count. Whichever releases it last must destroy the element.
        for (SharedVector<Counted>& holder : holders)
            threads.emplace_back([&holder] { holder.clear(); });
        for (std::thread& thread : threads)
            thread.join();
        // The four vectors still exist here, so the element was destroyed by clear and not by
        // their destructors.
        ASSERT_EQ(Counted::live(), 0);
    }
}

} // namespace

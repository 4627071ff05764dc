/*
 * Exercises array, scalar and tuple constants through concatenation, creation, assignment, type
 * queries, equality and hashing. Many tests walk a table of cases and compare the result with a
 * constant written out directly, whose elements are listed in column-major order. Positions are
 * linear and count from zero in that same order. Refusals are checked as ConstantError, often by
 * id and in places by message. Tests about sharing keep a copy and look at it after a change, and
 * tests about allocation compare allocation_count() before and after.
 */
#include "Support.hpp"
#include "kernel/zvx/AllocationCount.hpp"

#include <lang/core/ConstantError.hpp>

#include <boost/functional/hash.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/range/algorithm/copy.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace constants_test;

// Builds the expected constant from its dimensions and column-major elements: {2, 2} with {1, 3,
// 2, 4} is the matrix [1,2;3,4]. Callers spell out T, which selects the base type, because it
// cannot be deduced from a braced list.
template <class T>
Constant array(std::vector<unsigned long> const& dims, std::vector<T> const& elements) {
    return Array(size_of(dims), elements);
}

// Collects the linear positions an indexer visits, in visiting order, so that a test can compare
// them with a plain list.
std::vector<unsigned long> positions(Indexer const& indexer) {
    std::vector<unsigned long> result;
    boost::copy(indexer, std::back_inserter(result));
    return result;
}

// Returns a std::string so that comparing with a literal looks at the characters and not at
// pointers.
std::string message_of(ConstantError const& error) {
    return error.what();
}

// Each text shows the source form that the helper calls in built stand for. A list of several
// items stacks them along a new last dimension, so the rows [1,2] and [3,4] give size 1x2x2, while
// a list of one item keeps that item's size. In the two mixed rows the base type is that of the
// first element: [1,2.0] becomes int and [2.5,1] becomes real.
TEST(ConcatenationTest, ElementOrderIsColumnMajor) {
    struct Case {
        char const* text;
        Constant built;
        Constant expected;
    };
    std::vector<Case> const cases = {
        {"[3]", list({matrix({{scalar(3)}})}), array<int>({1, 1}, {3})},
        {"[1,2,3]", list({int_row({1, 2, 3})}), array<int>({1, 3}, {1, 2, 3})},
        {"[1;2;3]", list({matrix({{scalar(1)}, {scalar(2)}, {scalar(3)}})}),
         array<int>({3, 1}, {1, 2, 3})},
        {"[1,2;3,4]", list({matrix({{scalar(1), scalar(2)}, {scalar(3), scalar(4)}})}),
         array<int>({2, 2}, {1, 3, 2, 4})},
        {"[[1,2],[3,4]]", list({int_row({1, 2}), int_row({3, 4})}),
         array<int>({1, 2, 2}, {1, 2, 3, 4})},
        {"[[1;2],[3;4],[5;6]]",
         list({matrix({{scalar(1)}, {scalar(2)}}), matrix({{scalar(3)}, {scalar(4)}}),
               matrix({{scalar(5)}, {scalar(6)}})}),
         array<int>({2, 1, 3}, {1, 2, 3, 4, 5, 6})},
        {"[true,false]", list({matrix({{scalar(true), scalar(false)}})}),
         array<bool>({1, 2}, {true, false})},
        {"[1i,2i]", list({matrix({{scalar(1ul), scalar(2ul)}})}),
         array<unsigned long>({1, 2}, {1, 2})},
        {"[1,2.0]", list({matrix({{scalar(1), scalar(2.0)}})}), array<int>({1, 2}, {1, 2})},
        {"[2.5,1]", list({matrix({{scalar(2.5), scalar(1)}})}), array<double>({1, 2}, {2.5, 1.0})},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.built, c.expected) << c.text;
        // Constants that compare equal must hash alike, however they were built; otherwise lookups
        // in hashed containers would miss them.
        EXPECT_EQ(boost::hash<Constant>()(c.built), boost::hash<Constant>()(c.expected));
    }
}

TEST(ConcatenationTest, EntriesPlaceEachSourceInItsBlocks) {
    struct Case {
        // The dimension to join along, counted from zero. It may lie beyond the dimensions of the
        // sources: joining sizes 2x1 and 2 along 2 gives 2x1x2. A single source joined along 3
        // keeps its size 1x2.
        unsigned long dim;
        std::vector<ArraySize> sizes;
        ArraySize size;
        // For each source, the result positions its elements go to, in source order. Two 1x2 rows
        // stacked along dimension 0 give a 2x2 result whose columns are positions 0, 1 and 2, 3,
        // so the first row lands on 0 and 2 and the second on 1 and 3. A source without elements
        // has an empty list.
        std::vector<std::vector<unsigned long>> destinations;
    };
    std::vector<Case> const cases = {
        {0, {size_of({1, 2}), size_of({1, 2})}, size_of({2, 2}), {{0, 2}, {1, 3}}},
        {1, {size_of({2, 2}), size_of({2, 1})}, size_of({2, 3}), {{0, 1, 2, 3}, {4, 5}}},
        {0,
         {size_of({1, 2, 2}), size_of({2, 2, 2})},
         size_of({3, 2, 2}),
         {{0, 3, 6, 9}, {1, 2, 4, 5, 7, 8, 10, 11}}},
        {2, {size_of({2, 1}), size_of({2})}, size_of({2, 1, 2}), {{0, 1}, {2, 3}}},
        {3, {size_of({1, 2})}, size_of({1, 2}), {{0, 1}}},
        {0, {size_of({0, 3}), size_of({0, 3})}, size_of({0, 3}), {{}, {}}},
        {1, {size_of({2, 0}), size_of({2, 1})}, size_of({2, 1}), {{}, {0, 1}}},
    };
    for (Case const& c : cases) {
        Concatenator const concatenator(c.dim, c.sizes);
        EXPECT_EQ(concatenator.size(), c.size);
        // This has to be an ASSERT: the loop below indexes c.destinations by entry number, and
        // surplus entries would read past its end.
        ASSERT_EQ(std::distance(concatenator.begin(), concatenator.end()),
                  std::ptrdiff_t(c.sizes.size()));
        unsigned long src = 0;
        for (Concatenator::Entry const& entry : concatenator) {
            EXPECT_EQ(entry.src(), src);
            // The source side must visit its whole array in order, so the expected list is 0, 1, 2
            // and so on, as long as the destination list.
            std::vector<unsigned long> all(c.destinations[src].size());
            for (unsigned long i = 0; i != all.size(); ++i)
                all[i] = i;
            EXPECT_EQ(positions(entry.srcIndexer()), all);
            EXPECT_EQ(positions(entry.dstIndexer()), c.destinations[src]) << src;
            ++src;
        }
    }
}

// Messages count dimensions from one, so dim 0 reads as dimension 1. They name the first mismatch
// outside the joined dimension: 2x2 and 3x3 differ in both, and dimension 1 is reported. A
// dimension that one size lacks counts as 1 there, which is why 1x1 and 1x1x2 differ in dimension
// 3.
TEST(ConcatenationTest, MismatchedSizesThrowNamingBoth) {
    struct Case {
        unsigned long dim;
        std::vector<ArraySize> sizes;
        char const* message;
    };
    std::vector<Case> const cases = {
        {0,
         {size_of({1, 2}), size_of({1, 1})},
         "Cannot concatenate arrays of sizes 1x2 and 1x1 along dimension 1: they differ in "
         "dimension 2"},
        {2,
         {size_of({2, 2}), size_of({3, 3})},
         "Cannot concatenate arrays of sizes 2x2 and 3x3 along dimension 3: they differ in "
         "dimension 1"},
        {1,
         {size_of({1, 1}), size_of({1, 1, 2})},
         "Cannot concatenate arrays of sizes 1x1 and 1x1x2 along dimension 2: they differ in "
         "dimension 3"},
    };
    for (Case const& c : cases) {
        ConstantError const error = thrown_by([&c] { Concatenator(c.dim, c.sizes); });
        EXPECT_EQ(error.id(), "lang:core:concatenationSizeMismatch");
        EXPECT_EQ(message_of(error), c.message);
    }
    // [1,2;3]: rows of unequal length.
    EXPECT_THROW(matrix({{scalar(1), scalar(2)}, {scalar(3)}}), ConstantError);
    // An empty list of sources is refused, and so is a joining dimension as large as 2^40, even
    // though the sources themselves match.
    EXPECT_THROW(Concatenator(0, {}), ConstantError);
    EXPECT_THROW(Concatenator(1ul << 40, {size_of({1}), size_of({1})}), ConstantError);
}

// A created array holds the default of its base type in every position: false, 0.0, 0 or index 0.
TEST(CreateTest, DefaultValuedArrays) {
    struct Case {
        type::Id base;
        ScalarConstant element;
    };
    std::vector<Case> const cases = {
        {type::Bool, scalar(false)},
        {type::Real, scalar(0.0)},
        {type::Int, scalar(0)},
        {type::Index, scalar(0ul)},
    };
    for (Case const& c : cases) {
        Constant const created = indexable::Create<Constant>(ArrayType(c.base, size_of({2, 3})));
        Array const& array = *created.get_if<Array>();
        EXPECT_EQ(array.type(), ArrayType(c.base, size_of({2, 3})));
        EXPECT_EQ(array.element_count(), 6u);
        EXPECT_TRUE(array.all_default());
        for (unsigned long i = 0; i != 6; ++i)
            EXPECT_EQ(array.element(i), c.element);
        // The separately passed size wins over the one inside the type: a type of size 9 with size
        // 2x3 gives the same constant as a 2x3 type.
        EXPECT_EQ(indexable::Create<Constant>(ArrayType(c.base, size_of({9})), size_of({2, 3})),
                  created);
    }
}

// Two different limits are told apart by id. 2^20 x 2^20 is 2^40 elements, a number that can be
// computed but exceeds max_elements. 2^32 x 2^32 x 2 is 2^65, which does not even fit a 64-bit
// unsigned long. A size with no dimensions has an id of its own.
TEST(CreateTest, RefusesHugeSizesBeforeAllocating) {
    struct Case {
        std::vector<unsigned long> dims;
        char const* id;
    };
    std::vector<Case> const cases = {
        {{1ul << 20, 1ul << 20}, "lang:core:arrayTooLarge"},
        {{Array::max_elements + 1}, "lang:core:arrayTooLarge"},
        {{1ul << 32, 1ul << 32, 2}, "lang:core:arraySizeOverflow"},
        {{}, "lang:core:arrayWithoutDimensions"},
    };
    for (Case const& c : cases) {
        ConstantError const error = thrown_by(
            [&c] { indexable::Create<Constant>(ArrayType(type::Real, size_of(c.dims))); });
        EXPECT_EQ(error.id(), c.id);
    }
    // No elements, however large the other dimensions: nothing to allocate.
    ArrayType const emptyType(type::Real, size_of({0, 1ul << 63, 1ul << 63}));
    // Read after emptyType exists, so that only the construction of the Array is measured. The
    // zero dimension must win over the other two, whose product of 2^126 would overflow if it were
    // computed alone.
    std::size_t const before = allocation_count();
    Array const empty(emptyType);
    EXPECT_EQ(allocation_count(), before);
    EXPECT_EQ(empty.element_count(), 0u);
    // Exactly max_elements is accepted, and the table above refuses one more, so the limit is
    // pinned from both sides.
    Array const largest(ArrayType(type::Bool, size_of({Array::max_elements})));
    EXPECT_EQ(largest.element_count(), Array::max_elements);
}

// A conversion is allowed when the target type can hold the same number. Real holds 2^53 =
// 9007199254740992 but not 2^53 + 1, which lies between two doubles. Index takes 2^64 - 2048, the
// largest double below 2^64, but not 2^64 itself. Bool takes just 0 and 1. Converting -0.0 to int
// counts as exact although the sign is lost, and nan survives only as a real.
TEST(AssignTest, ConvertsOnlyWhereTheValueSurvives) {
    struct Case {
        ScalarConstant source;
        type::Id target;
        bool exact;
        // The value expected at position 0. Rows with exact set to false leave it at its default,
        // and the test does not read it for them.
        ScalarConstant stored;
    };
    std::vector<Case> const cases = {
        {scalar(1), type::Real, true, scalar(1.0)},
        {scalar(-7), type::Real, true, scalar(-7.0)},
        {scalar(2.0), type::Int, true, scalar(2)},
        {scalar(-0.0), type::Int, true, scalar(0)},
        {scalar(-2147483648.0), type::Int, true, scalar(INT_MIN)},
        {scalar(0), type::Bool, true, scalar(false)},
        {scalar(1), type::Bool, true, scalar(true)},
        {scalar(1.0), type::Bool, true, scalar(true)},
        {scalar(0ul), type::Bool, true, scalar(false)},
        {scalar(false), type::Real, true, scalar(0.0)},
        {scalar(true), type::Int, true, scalar(1)},
        {scalar(true), type::Index, true, scalar(1ul)},
        {scalar(5), type::Index, true, scalar(5ul)},
        {scalar(2147483647ul), type::Int, true, scalar(2147483647)},
        {scalar(9007199254740992ul), type::Real, true, scalar(9007199254740992.0)},
        {scalar(18446744073709549568.0), type::Index, true, scalar(18446744073709549568ul)},
        {scalar(std::nan("")), type::Real, true, scalar(std::nan(""))},
        {scalar(2.5), type::Int, false, {}},
        {scalar(2), type::Bool, false, {}},
        {scalar(-1), type::Bool, false, {}},
        {scalar(0.5), type::Bool, false, {}},
        {scalar(std::nan("")), type::Bool, false, {}},
        {scalar(-1), type::Index, false, {}},
        {scalar(-1.0), type::Index, false, {}},
        {scalar(std::nan("")), type::Int, false, {}},
        {scalar(HUGE_VAL), type::Int, false, {}},
        {scalar(HUGE_VAL), type::Index, false, {}},
        {scalar(2147483648.0), type::Int, false, {}},
        {scalar(-2147483649.0), type::Int, false, {}},
        {scalar(2147483648ul), type::Int, false, {}},
        {scalar(18446744073709551615ul), type::Real, false, {}},
        {scalar(9007199254740993ul), type::Real, false, {}},
        {scalar(18446744073709551616.0), type::Index, false, {}},
    };
    for (Case const& c : cases) {
        Constant destination = indexable::Create<Constant>(ArrayType(c.target, size_of({1, 2})));
        // Serves both branches: after a success this copy must still hold the default values, and
        // after a failure the destination must still equal it.
        Constant const before = destination;
        auto const assign = [&] {
            indexable::Assign<Constant>(destination, all_positions(1), to_constant(c.source),
                                        all_positions(1));
        };
        if (c.exact) {
            assign();
            // The nan row relies on constants treating nan as equal to nan, unlike == on doubles.
            EXPECT_EQ(destination.get_if<Array>()->element(0), c.stored) << c.source;
            EXPECT_EQ(before, indexable::Create<Constant>(ArrayType(c.target, size_of({1, 2}))))
                << "a copy made before the assignment changed with it";
        } else {
            ConstantError const error = thrown_by(assign);
            EXPECT_EQ(error.id(), "lang:core:inexactConversion") << c.source << " " << c.target;
            std::string const message = message_of(error);
            // The message has to name both the offending value and the target type, in the form in
            // which they are streamed.
            EXPECT_NE(message.find(boost::lexical_cast<std::string>(c.source)), std::string::npos)
                << message;
            EXPECT_NE(message.find(boost::lexical_cast<std::string>(c.target)), std::string::npos)
                << message;
            EXPECT_EQ(destination, before);
        }
    }
}

TEST(AssignTest, AFailureLeavesTheDestinationUnchanged) {
    Constant destination = int_row({1, 2, 3});
    Constant const original = destination;
    // Only the middle element has no int value. The 7.0 before it converts, so an assignment that
    // stored elements as it went would leave 7 at position 0 when 2.5 made it throw.
    Constant const source = array<double>({1, 3}, {7.0, 2.5, 9.0});
    EXPECT_THROW(
        indexable::Assign<Constant>(destination, all_positions(3), source, all_positions(3)),
        ConstantError);
    EXPECT_EQ(destination, int_row({1, 2, 3}));

    // Positions beyond either array, and position lists of unequal length.
    unsigned long const beyond[] = {3};
    EXPECT_THROW(indexable::Assign<Constant>(destination, beyond, source, all_positions(1)),
                 ConstantError);
    EXPECT_THROW(indexable::Assign<Constant>(destination, all_positions(1), original, beyond),
                 ConstantError);
    // From here the source is original, whose int elements need no conversion, so the unequal list
    // lengths are the sole reason to throw.
    EXPECT_THROW(
        indexable::Assign<Constant>(destination, all_positions(2), original, all_positions(1)),
        ConstantError);
    EXPECT_THROW(
        indexable::Assign<Constant>(destination, all_positions(1), original, all_positions(2)),
        ConstantError);
    EXPECT_EQ(destination, original);

    // A default constant is the empty tuple. It has no array elements, so it can be neither the
    // destination nor the source of an assignment.
    Constant tuple;
    EXPECT_THROW(indexable::Assign<Constant>(tuple, all_positions(1), original, all_positions(1)),
                 ConstantError);
    EXPECT_THROW(
        indexable::Assign<Constant>(destination, all_positions(1), tuple, all_positions(1)),
        ConstantError);
}

// Constants behave as values: changing one must not show in a copy made earlier.
TEST(AssignTest, CopiesShareUntilOneChanges) {
    Constant destination = int_row({1, 2, 3});
    Constant const copy = destination;
    // The array assigned into itself, reversed: every read happens before the first write.
    std::vector<unsigned long> const reversed = {2, 1, 0};
    // Element i of the source goes to position reversed[i], so 1 moves to position 2 and 3 to
    // position 0. Reading and writing in turn would overwrite the 3 before it was read and give 1,
    // 2, 1.
    indexable::Assign<Constant>(destination, reversed, destination, all_positions(3));
    EXPECT_EQ(destination, int_row({3, 2, 1}));
    EXPECT_EQ(copy, int_row({1, 2, 3}));
}

// A 2x2 size needs exactly four elements, so three are refused. Valid positions run from 0 to 3;
// position 4 throws.
TEST(ArrayTest, ElementsMustFitTheSize) {
    EXPECT_THROW(Array(size_of({2, 2}), std::vector<int>{1, 2, 3}), ConstantError);
    Array const array(size_of({2, 2}), std::vector<int>{1, 2, 3, 4});
    EXPECT_EQ(array.element(3), scalar(4));
    EXPECT_EQ(thrown_by([&array] { array.element(4); }).id(), "lang:core:positionOutOfRange");
}

// to_array turns a scalar into a 1x1 array and returns an array unchanged. The scalar and its 1x1
// array remain different constants, although array_type gives the scalar a 1x1 type as well. The
// empty tuple has no array form, so both functions throw for it.
TEST(ConstantTest, ToArrayAndArrayType) {
    EXPECT_EQ(to_array(to_constant(scalar(2.5))), array<double>({1, 1}, {2.5}));
    EXPECT_NE(to_constant(scalar(2.5)), to_array(to_constant(scalar(2.5))));
    Constant const row = int_row({1, 2});
    EXPECT_EQ(to_array(row), row);
    EXPECT_EQ(array_type(to_constant(scalar(true))), ArrayType(type::Bool, size_of({1, 1})));
    EXPECT_EQ(array_type(row), ArrayType(type::Int, size_of({1, 2})));
    EXPECT_THROW(to_array(Constant()), ConstantError);
    EXPECT_THROW(array_type(Constant()), ConstantError);
}

// Unlike array_type, value_type keeps scalars apart from 1x1 arrays. The id of a scalar's type is
// its base type, while arrays and tuples report type::Array and type::Tuple whatever they contain.
TEST(ConstantTest, ValueTypes) {
    struct Case {
        Constant constant;
        Type type;
        type::Id id;
    };
    // Listed in the order of the elements of the tuple in the last case; the two must be changed
    // together.
    Types elementTypes;
    elementTypes.push_back(ScalarType(type::Index));
    elementTypes.push_back(ArrayType(type::Int, size_of({1, 2})));
    elementTypes.push_back(TupleType());
    std::vector<Case> const cases = {
        {to_constant(scalar(true)), ScalarType(type::Bool), type::Bool},
        {to_constant(scalar(2.5)), ScalarType(type::Real), type::Real},
        {to_constant(scalar(2)), ScalarType(type::Int), type::Int},
        {to_constant(scalar(2ul)), ScalarType(type::Index), type::Index},
        {array<double>({1, 1}, {2.5}), ArrayType(type::Real, size_of({1, 1})), type::Array},
        {Constant(), TupleType(), type::Tuple},
        {tuple_of({to_constant(scalar(1ul)), int_row({1, 2}), Constant()}), TupleType(elementTypes),
         type::Tuple},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(value_type(c.constant), c.type) << c.constant;
        EXPECT_EQ(value_type(c.constant).id(), c.id) << c.constant;
    }
}

// Built afresh on each call, so that equal constants share nothing.
std::vector<Constant> distinct_constants() {
    // The entries must differ pairwise, because EqualityAndHash expects equality only at equal
    // indexes. Many are near misses: 1, 1.0 and index 1 differ only in type, the 1x2, 2x1 and
    // 1x2x1 arrays of 1, 2 only in size, and the 0x2 and 2x0 arrays have no elements at all but
    // still differ.
    return {
        Constant(),
        to_constant(scalar(1)),
        to_constant(scalar(1.0)),
        to_constant(scalar(-0.0)),
        to_constant(scalar(1ul)),
        int_row({1}),
        int_row({1, 2}),
        int_row({2, 1}),
        array<int>({2, 1}, {1, 2}),
        array<int>({1, 2, 1}, {1, 2}),
        array<double>({1, 2}, {1.0, 2.0}),
        array<double>({1, 2}, {1.0, std::nan("")}),
        indexable::Create<Constant>(ArrayType(type::Int, size_of({0, 2}))),
        indexable::Create<Constant>(ArrayType(type::Int, size_of({2, 0}))),
        tuple_of({Constant()}),
        tuple_of({to_constant(scalar(1))}),
        tuple_of({to_constant(scalar(1)), int_row({1, 2})}),
        tuple_of({tuple_of({to_constant(scalar(true))})}),
    };
}

// Compares every constant of one list with every constant of the other. Hashes are compared only
// for equal pairs, since different constants may share a hash.
TEST(ConstantTest, EqualityAndHash) {
    std::vector<Constant> const a = distinct_constants();
    std::vector<Constant> const b = distinct_constants();
    for (std::size_t i = 0; i != a.size(); ++i) {
        for (std::size_t j = 0; j != b.size(); ++j)
            EXPECT_EQ(a[i] == b[j], i == j) << i << " vs " << j;
        EXPECT_EQ(boost::hash<Constant>()(a[i]), boost::hash<Constant>()(b[i])) << i;
    }
}

TEST(ConstantTest, DefaultIsTheEmptyTupleWithoutAllocating) {
    // Checked at compile time: default construction is declared not to throw.
    static_assert(std::is_nothrow_default_constructible<Constant>::value);
    std::size_t const before = allocation_count();
    Constant const constant;
    Constant const fromEmpty = Tuple(Constants());
    Constant const copy = constant;
    // The one comparison covers default construction, construction from an empty element list and
    // copying. It comes before the other checks so that nothing they allocate is counted.
    EXPECT_EQ(allocation_count(), before);
    ASSERT_NE(constant.get_if<Tuple>(), nullptr);
    EXPECT_TRUE(constant.get_if<Tuple>()->elements().empty());
    EXPECT_EQ(constant, fromEmpty);
    EXPECT_EQ(constant.get_if<Array>(), nullptr);
}

} // namespace

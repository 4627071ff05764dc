// How path elements keep their names and tail indices: a quoted name of any units in an
// identifier's storage, a tail without an index apart from every real index.

#include "PathTestSupport.hpp"

#include <kernel/zvx/AllocationCount.hpp>

#include <zvx/KeyedHash.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vq::testing;
using lang::core::ArraySize;
using lang::core::PathElementIndex;
using lang::core::PathElementName;
using lang::core::ValueTail;

// The hash of a quoted name as one text: the quoted-name marker, the unit count, the units' bytes.
std::size_t quoted_text_hash(std::u16string const& text) {
    // The last call takes bytes, not units: u"ab" gives marker 1, count 2 and 4 bytes, the empty
    // name marker 1, count 0 and no bytes. Order and widths have to match hash_value of a quoted
    // name, which is compared with this result.
    zvx::KeyedHashBytes hash;
    hash.add_byte(1);
    hash.add_word(text.size());
    hash.add(text.data(), text.size() * sizeof text[0]);
    return hash.value();
}

std::string printed(ValueTail const& tail) {
    std::ostringstream out;
    out << tail;
    return out.str();
}

TEST(PathElementName, AQuotedNameKeepsEveryUnitAndHashesAsItsText) {
    struct QuotedCase {
        std::u16string text;
        bool keptInPlace; // made without an allocation
    };
    // Length alone decides about the allocation in these cases: up to three units take none, four
    // or more do. The null units at lengths 1, 3 and 4 show that a name is not cut at a
    // terminator, and the lone surrogate 0xD800 that units need not form valid UTF-16.
    std::vector<QuotedCase> const cases = {
        {u"", true},
        {u"a", true},
        {u"abc", true},
        {u"abcd", false},
        {std::u16string(100, u'q'), false},
        {std::u16string(1, u'\0'), true},
        {std::u16string(3, u'\0'), true},
        {std::u16string(4, u'\0'), false},
        {u"\"", true},
        {u"\"a\"", true},
        {u"\x6261", true}, // bytes of the identifier "ab" on a little-endian machine
        {u"\xD800\xFFFF", true},
    };
    for (QuotedCase const& c : cases) {
        SCOPED_TRACE(c.text.size());
        std::size_t const before = allocation_count();
        PathElementName const name(c.text);
        // Read between the two constructions, so that making the name and copying it are measured
        // apart.
        std::size_t const made = allocation_count();
        PathElementName const copy(name);
        EXPECT_EQ(made == before, c.keptInPlace);
        EXPECT_EQ(allocation_count(), made) << "a copy shares the name's storage";
        EXPECT_EQ(name.identifier(), nullptr);
        EXPECT_TRUE(name.quoted() == c.text);
        EXPECT_EQ(copy, name);
        EXPECT_EQ(hash_value(name), quoted_text_hash(c.text));
        PathElementName source(copy);
        PathElementName const moved(std::move(source));
        EXPECT_EQ(moved, name);
        EXPECT_TRUE(moved.quoted() == c.text);
    }
    // A default name is the empty quoted name: quoted() holds an empty text, whereas for an
    // identifier it tests false.
    EXPECT_TRUE(PathElementName().quoted() == std::u16string());
    EXPECT_EQ(PathElementName(), quoted(u""));
}

TEST(PathElementName, NamesOfOneKindAndOneTextAloneAreEqual) {
    // The name of an a and a null unit is given its length 2, since a constructor that stops at
    // the null would make it u"a" and repeat an earlier entry.
    std::vector<PathElementName> const names = {
        id("a"),
        id("ab"),
        quoted(u"a"),
        quoted(u"ab"),
        quoted(u""),
        quoted(u"\x6261"),
        quoted(std::u16string(u"a\0", 2)),
        quoted(std::u16string(1, u'\0')),
        quoted(u"\""),
        quoted(u"b"),
    };
    // Takes all ordered pairs, the diagonal included, so equality is checked from both sides;
    // hashes of unequal names must differ too, which is more than a hash table needs.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < names.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
            EXPECT_EQ(names[i] == names[j], i == j);
            EXPECT_EQ(hash_value(names[i]) == hash_value(names[j]), i == j);
        }
    }
    EXPECT_EQ(id("ab").identifier()->str(), "ab");
    EXPECT_FALSE(id("ab").quoted());
}

TEST(ValueTail, AnIndexOfAnySizeIsApartFromNoIndex) {
    PathElementIndex const noDims(0, ArraySize());
    // The four tails share the name b and differ in the index alone: none, noDims with its empty
    // ArraySize, at(0, {0}), and the default index, which is not equal to noDims.
    std::vector<ValueTail> const tails = {
        tail(id("b")),
        tail(id("b"), noDims),
        tail(id("b"), at(0, {0})),
        tail(id("b"), PathElementIndex()),
    };
    for (std::size_t i = 0; i < tails.size(); ++i) {
        for (std::size_t j = 0; j < tails.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + " " + std::to_string(j));
            EXPECT_EQ(tails[i] == tails[j], i == j);
            EXPECT_EQ(hash_value(tails[i]) == hash_value(tails[j]), i == j);
        }
    }
    EXPECT_EQ(tails[0].index(), nullptr);
    ASSERT_NE(tails[1].index(), nullptr);
    EXPECT_EQ(*tails[1].index(), at(0, {}));
    EXPECT_EQ(printed(tails[0]), "b");
    EXPECT_EQ(printed(tails[1]), "b{0}");
    EXPECT_EQ(printed(tails[2]), "b{0,0}");
    EXPECT_EQ(ValueTail(), tail(PathElementName()));
    EXPECT_EQ(ValueTail().index(), nullptr);
}

TEST(ValueTail, CopiesAndMovesKeepTheIndexOrItsAbsence) {
    // The 16-unit name is too long to be held in place, and the last tail has an index without
    // dimensions, which must not turn into no index on the way.
    for (ValueTail const& original : {tail(quoted(u"long quoted name")), tail(id("c"), at(2, {3})),
                                      tail(id("c"), PathElementIndex(0, ArraySize()))}) {
        SCOPED_TRACE(printed(original));
        ValueTail copy = original;
        EXPECT_EQ(copy, original);
        ValueTail moved = std::move(copy);
        EXPECT_EQ(moved, original);
        EXPECT_EQ(moved.index() == nullptr, original.index() == nullptr);
        ValueTail assigned;
        assigned = moved;
        EXPECT_EQ(assigned, original);
        // Hashes the tail as part of a whole value path, so the assigned tail must also make the
        // same key.
        EXPECT_EQ(hash_value(value({element(id("a"))}, assigned)),
                  hash_value(value({element(id("a"))}, original)));
    }
}

} // namespace

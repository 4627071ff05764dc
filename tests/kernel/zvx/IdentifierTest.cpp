#include "AllocationCount.hpp"

#include <zvx/KeyedHash.hpp>
#include <zvx/MessageId.hpp>
#include <zvx/Utf.hpp>
#include <zvx/VxId.hpp>
#include <zvx/VxIdPath.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using zvx::MessageException;

// Calls check on text and expects it to refuse with a MessageException naming the text.
template <class Check>
void expect_refused(Check const& check, std::string const& text) {
    // ADD_FAILURE records a failure and carries on without throwing a MessageException, so an
    // accepted text does not end up in the handler below.
    try {
        check(text.data(), text.size());
        ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (MessageException const& e) {
        // The message quotes the text as printable text; the object keeps the bytes.
        EXPECT_NE(std::string(e.what()).find("\"" + zvx::printable_text(text) + "\""),
                  std::string::npos)
            << e.what();
        // Stops the helper here if there is no object, since reading object(0) would then make no
        // sense.
        ASSERT_EQ(e.numObjects(), 1u);
        EXPECT_EQ(e.object(0), text);
    }
}

TEST(VxIdCheck, AcceptsExactlyTheIdentifierForm) {
    for (std::string const text : {"x", "A", "abc_1", "a1_", "Z9z", "der", "a__"}) {
        zvx::VxId const id = zvx::detail::VxIdCheck()(text.data(), text.size());
        EXPECT_EQ(id.str(), text);
        EXPECT_EQ(id.text().size(), text.size());
    }
}

TEST(VxIdCheck, RefusesEverythingElse) {
    // The entry {"a\0b", 3} uses the string constructor with a length. A plain literal would end
    // at the NUL and become "a", which is a valid identifier.
    std::vector<std::string> const refused = {"",      "1a",        "_a",  "a-b",      "a b",
                                              " a",    "a.b",       "a:b", "\xC3\xA9", "a\xC3\xA9",
                                              "a\x80", {"a\0b", 3}, "a\n"};
    for (std::string const& text : refused)
        expect_refused(zvx::detail::VxIdCheck(), text);
}

TEST(VxIdCheck, ReadsOnlyTheGivenLength) {
    // The third byte would be refused, so the call succeeds only if reading ends after two bytes.
    EXPECT_EQ(zvx::detail::VxIdCheck()("ab-c", 2).str(), "ab");
}

TEST(VxIdCheck, TheDefaultIdentifierIsX) {
    EXPECT_EQ(zvx::detail::VxIdCheck()().str(), "x");
    // A default VxId holds a valid identifier, not the empty text that the check refuses.
    EXPECT_EQ(zvx::VxId(), zvx::detail::VxIdCheck()("x", 1));
}

TEST(VxId, ComparesAndHashesByText) {
    zvx::detail::VxIdCheck const check;
    // Two separate strings hold equal text at different addresses, so a comparison or hash based
    // on the caller's pointer would fail.
    std::string const a1 = "alpha";
    std::string const a2 = "alpha";
    EXPECT_EQ(check(a1.data(), a1.size()), check(a2.data(), a2.size()));
    EXPECT_EQ(check(a1.data(), a1.size()).hash(), check(a2.data(), a2.size()).hash());
    EXPECT_LT(check("a", 1), check("b", 1));
    EXPECT_NE(check("a", 1), check("A", 1));
}

TEST(MessageIdCheck, AcceptsEmptyOrIdentifiersJoinedByColons) {
    // Empty text is valid as a whole, unlike for VxIdCheck, but an empty part beside a colon is
    // refused in the next test.
    for (std::string const text : {"", "a", "a:b:c", "physmod:solver:noConvergence", "A1_:b2"}) {
        zvx::MessageId const id = zvx::detail::MessageIdCheck()(text.data(), text.size());
        EXPECT_EQ(id.str(), text);
    }
}

TEST(MessageIdCheck, RefusesEverythingElse) {
    for (std::string const text :
         {"a::b", ":a", "a:", ":", "1a", "a-b", "_a", "a: b", "a b", "a.b", "a:1b", "\xC3\xA9"})
        expect_refused(zvx::detail::MessageIdCheck(), text);
}

TEST(MessageIdCheck, The16BitFormAgreesWithTheByteForm) {
    zvx::detail::MessageIdCheck const check;
    EXPECT_EQ(check(u"", 0), zvx::MessageId());
    EXPECT_EQ(check(u"a:b", 3), check("a:b", 3));
    EXPECT_THROW(check(u"a::b", 4), MessageException);
    // Lengths count 16-bit units here: this text is 2 units long, though it would take 3 bytes in
    // UTF-8.
    EXPECT_THROW(check(u"a\u00E9", 2), MessageException);
}

zvx::SharedVector<zvx::VxId> ids(std::vector<std::string> const& texts) {
    zvx::SharedVector<zvx::VxId> out;
    for (std::string const& text : texts)
        out.push_back(zvx::detail::VxIdCheck()(text.data(), text.size()));
    return out;
}

TEST(BasicVxIdPath, RefusesAPathShorterThanItsMinimum) {
    try {
        // With parentheses in place of the braces this line would declare a function and construct
        // nothing.
        zvx::BasicVxIdPath<1> const path{zvx::SharedVector<zvx::VxId>()};
        ADD_FAILURE() << "an empty path was accepted";
    } catch (MessageException const& e) {
        // The expected text and id come from the same factory the path is expected to use, called
        // with the minimum 1 and the actual size 0, so rewording the message does not break this
        // test.
        EXPECT_STREQ(e.what(), zvx::detail::id_path_too_short(1, 0).what());
        EXPECT_EQ(e.id(), zvx::detail::id_path_too_short(1, 0).id());
    }
    EXPECT_THROW(zvx::BasicVxIdPath<2>(ids({"a"})), MessageException);
    EXPECT_EQ(zvx::BasicVxIdPath<0>(zvx::SharedVector<zvx::VxId>()).size(), 0u);
}

TEST(BasicVxIdPath, TheDefaultPathHoldsTheMinimumOfDefaultIdentifiers) {
    EXPECT_EQ(zvx::BasicVxIdPath<0>().size(), 0u);
    EXPECT_EQ(zvx::BasicVxIdPath<1>(), zvx::BasicVxIdPath<1>(ids({"x"})));
    EXPECT_EQ(zvx::BasicVxIdPath<2>(), zvx::BasicVxIdPath<2>(ids({"x", "x"})));
}

TEST(BasicVxIdPath, KeepsItsIdentifiersInOrder) {
    zvx::BasicVxIdPath<1> const path(ids({"a", "b", "c"}));
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].str(), "a");
    EXPECT_EQ(path[2].str(), "c");
    std::ostringstream out;
    out << path;
    // A dot cannot occur inside an identifier, so the joined form shows where each one ends.
    EXPECT_EQ(out.str(), "a.b.c");
    EXPECT_NE(path, zvx::BasicVxIdPath<1>(ids({"a", "c", "b"})));
    // The shorter path is a prefix of the longer one and therefore sorts first.
    EXPECT_LT(zvx::BasicVxIdPath<1>(ids({"a"})), path);
    EXPECT_EQ(hash_value(path), hash_value(zvx::BasicVxIdPath<1>(ids({"a", "b", "c"}))));
}

// Texts on both sides of the size up to which a text is kept in place, with zero and high bytes.
std::vector<std::string> storage_edge_texts() {
    using namespace std::string_literals;
    return {""s,
            "a"s,
            "\0"s,
            "ab"s,
            "a\0b"s,
            "abcdefg"s,
            "abcdef\0"s,
            "abcdefh"s,
            "abcdefgh"s,
            "abcdefg\0"s,
            "\xff\xfe"s,
            "abcdefghijklmnop"s,
            "abcdefghi"s,
            "b"s,
            "\0\0\0\0\0\0\0"s,
            "\0\0\0\0\0\0\0\0"s};
}

TEST(TableString, ComparesHashesAndOrdersAsItsText) {
    std::vector<std::string> const texts = storage_edge_texts();
    for (std::string const& a : texts) {
        zvx::TableString const kept(a);
        EXPECT_EQ(kept.str(), a);
        EXPECT_EQ(kept.size(), a.size());
        EXPECT_EQ(kept.hash(), a.empty() ? 0 : zvx::keyed_hash(a.data(), a.size())) << a;
        for (std::string const& b : texts) {
            zvx::TableString const other(b.data(), b.size());
            SCOPED_TRACE(a + " / " + b);
            EXPECT_EQ(kept == other, a == b);
            EXPECT_EQ(kept < other, a < b);
            EXPECT_EQ(kept.compare_(other) < 0, a.compare(b) < 0);
            EXPECT_EQ(kept.compare_(other) == 0, a == b);
        }
    }
    EXPECT_EQ(zvx::TableString(), zvx::TableString("", 0));
    EXPECT_EQ(std::string(zvx::TableString()), "");
}

TEST(TableString, CopiesShareAndMovesEmptyTheirSource) {
    for (std::string const& text : storage_edge_texts()) {
        SCOPED_TRACE(text);
        std::size_t const before = allocation_count();
        zvx::TableString source(text);
        EXPECT_EQ(allocation_count() == before, text.size() <= 7)
            << "a short text is kept in place";
        std::size_t const made = allocation_count();
        zvx::TableString copy(source);
        zvx::TableString assigned;
        assigned = copy;
        EXPECT_EQ(allocation_count(), made) << "copies share the text";
        zvx::TableString const moved(std::move(source));
        EXPECT_EQ(source, zvx::TableString());
        EXPECT_EQ(moved.str(), text);
        copy = zvx::TableString();
        EXPECT_EQ(assigned.str(), text) << "dropping one copy leaves the others";
    }
}

} // namespace

/*
 * Compares what operator<< writes for test collections with exact expected texts, and checks that
 * the output depends on the stream's fill character but not on its adjustment or width.
 * Collections are built from text by parse and written by print on a fresh stream, or by
 * print_with_width on one with unusual settings. The last test closes the circle by parsing
 * printed text and comparing the objects.
 */
#include <vq/system/parse/NotesFilter.hpp>
#include <vq/system/parse/SystemParse.hpp>
#include <vq/system/parse/TestCollectionPrint.hpp>

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

namespace {

using vq::core::TestSystemBundles;
using vq::core::TestSystems;

// The type stands only in the result, so callers must name it, and it selects what the text is
// read as.
template <class Collection>
Collection parse(std::string const& text) {
    Collection collection;
    // A text that is refused throws out of here and fails the calling test, so no half-read
    // collection is compared.
    vq::core::SystemParse()(text, collection);
    return collection;
}

// Uses a new stream each time, so no setting is carried from one print to the next.
template <class Printable>
std::string print(Printable const& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The longest key has two characters, so "a" gets one blank in front. The repeated key "a" keeps
// both entries in text order.
TEST(TestCollectionPrint, AlignsKeysToTheLongestAndSeparatesEveryEntry) {
    TestSystems const collection =
        parse<TestSystems>("a = \"x\" bb = \"y\" a = \"z\" notes { 1: \"n\" } --- ---");
    // The second entry is empty and leaves just its separator, a blank line and "---".
    EXPECT_EQ(print(collection), " a = \"x\"\n"
                                 "bb = \"y\"\n"
                                 " a = \"z\"\n"
                                 "\n"
                                 "notes {\n"
                                 "    1: \"n\"\n"
                                 "}\n"
                                 "\n---\n"
                                 "\n---\n");
}

// "a.b" counts as three characters, so "a" is moved two to the right.
TEST(TestCollectionPrint, BundleKeysCountTheirDots) {
    TestSystemBundles const collection = parse<TestSystemBundles>("a = \"1\" a.b = \"2\" ---");
    // A blank line closes the pairs even when nothing follows them; with the one that belongs to
    // the separator, two blank lines stand before "---".
    EXPECT_EQ(print(collection), "  a = \"1\"\na.b = \"2\"\n\n\n---\n");
}

// A collection with no entries prints nothing, not even a separator. An entry without pairs has no
// blank line in front of its origin.
TEST(TestCollectionPrint, EmptyCollectionsAndEntriesWithoutNotes) {
    EXPECT_EQ(print(TestSystems()), "");
    EXPECT_EQ(print(TestSystemBundles()), "");
    EXPECT_EQ(print(parse<TestSystems>("origin :: {null} ---")), "origin :: {null}\n\n---\n");
}

TEST(TestCollectionPrint, PadsWithTheFillCharacterAndLeavesTheStreamAsItWas) {
    TestSystems const collection = parse<TestSystems>("a = \"x\" bbb = \"y\" ---");
    std::ostringstream out;
    out.fill('*');
    // Left adjustment would put the padding after the key if the printer relied on the stream's
    // setting; the expected "**a" shows the keys still set to the right.
    out.setf(std::ios_base::left, std::ios_base::adjustfield);
    out.width(0);
    // Taken after setf, so the later comparison covers the left adjustment too.
    std::ios_base::fmtflags const flags = out.flags();
    out << collection;
    EXPECT_EQ(out.str(), "**a = \"x\"\nbbb = \"y\"\n\n\n---\n");
    EXPECT_EQ(out.flags(), flags);
    EXPECT_EQ(out.fill(), '*');
    // Shows the restored state at work: 7 in a field of four comes out as "7***" only if both the
    // fill and the left adjustment are still in force.
    out.width(4);
    out << 7;
    EXPECT_EQ(out.str().substr(out.str().size() - 4), "7***");
}

// Prints with the fill "*" and left adjustment set, and a field width pending when width is not 0.
template <class Printable>
std::string print_with_width(Printable const& value, int width) {
    std::ostringstream out;
    out.fill('*');
    out.setf(std::ios_base::left, std::ios_base::adjustfield);
    std::ios_base::fmtflags const flags = out.flags();
    // A width of 0 is the same as none, so one function makes both the padded and the plain
    // sample.
    out << std::setw(width) << value;
    // The printer has to use up the width, or it would pad whatever is written to the stream next.
    EXPECT_EQ(out.width(), 0);
    EXPECT_EQ(out.flags(), flags);
    EXPECT_EQ(out.fill(), '*');
    return out.str();
}

// Both runs share fill and adjustment, so a difference can come only from the width.
template <class Printable>
void expect_width_pads_nothing(Printable const& value) {
    EXPECT_EQ(print_with_width(value, 12), print_with_width(value, 0));
}

TEST(TestCollectionPrint, AWidthPendingOnTheStreamPadsNothing) {
    // The second entry has an origin but neither pairs nor notes, so different parts come first in
    // the output, where a pending width would strike.
    TestSystems const systems =
        parse<TestSystems>("a = \"x\" bbb = \"y\" notes { 1: \"n\" } --- origin :: {null} ---");
    TestSystems const withoutNotes = parse<TestSystems>("origin :: {null} ---");
    TestSystemBundles const bundles =
        parse<TestSystemBundles>("a = \"1\" a.b = \"2\" --- s.t = \"v\" subsystems { s { } } ---");
    TestSystemBundles const bundlesWithoutNotes =
        parse<TestSystemBundles>("subsystems { s { } } ---");
    for (TestSystems const& collection : {systems, withoutNotes, TestSystems()}) {
        expect_width_pads_nothing(collection);
        // Entries have an output operator of their own and are checked apart from the collection.
        // The empty collection gives this loop nothing to do.
        for (auto const& entry : collection.entries())
            expect_width_pads_nothing(entry);
    }
    for (TestSystemBundles const& collection :
         {bundles, bundlesWithoutNotes, TestSystemBundles()}) {
        expect_width_pads_nothing(collection);
        for (auto const& entry : collection.entries())
            expect_width_pads_nothing(entry);
    }
    // An entry printed alone has no "---", which belongs to the collection.
    EXPECT_EQ(print_with_width(systems.entries()[0], 12),
              "**a = \"x\"\nbbb = \"y\"\n\nnotes {\n    1: \"n\"\n}\n");
}

TEST(TestCollectionPrint, PrintedCollectionsParseBackEqual) {
    for (std::string const text : {"k = \"a \\\"quoted\\\" text\\\\ end\" j = \"ends in \\u005C\" "
                                   "origin :: {1,2,3,[{4,5},{6,7})} notes { -1: \"m\" } "
                                   "--- ---",
                                   "x = \"\xE2\x82\xAC \\u0001\" ---"}) {
        SCOPED_TRACE(text);
        TestSystems const first = parse<TestSystems>(text);
        std::string const printed = print(first);
        TestSystems const second = parse<TestSystems>(printed);
        // Equal objects show that nothing was lost; equal texts on the next line show that
        // printing has settled after one pass.
        EXPECT_EQ(second, first);
        EXPECT_EQ(print(second), printed);
    }
    TestSystemBundles const bundles =
        parse<TestSystemBundles>("s.t = \"v\" notes { 2: \"b\" } subsystems { s { origin :: "
                                 "{null} } s.t { notes { 1: \"c\" } } } ---");
    EXPECT_EQ(parse<TestSystemBundles>(print(bundles)), bundles);
}

} // namespace

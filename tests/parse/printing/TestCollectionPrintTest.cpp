#include <vq/system/parse/NotesFilter.hpp>
#include <vq/system/parse/SystemParse.hpp>
#include <vq/system/parse/TestCollectionPrint.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using vq::core::TestSystemBundles;
using vq::core::TestSystems;

template <class Collection>
Collection parse(std::string const& text) {
    Collection collection;
    vq::core::SystemParse()(text, collection);
    return collection;
}

template <class Printable>
std::string print(Printable const& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

TEST(TestCollectionPrint, AlignsKeysToTheLongestAndSeparatesEveryEntry) {
    TestSystems const collection =
        parse<TestSystems>("a = \"x\" bb = \"y\" a = \"z\" notes { 1: \"n\" } --- ---");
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

TEST(TestCollectionPrint, BundleKeysCountTheirDots) {
    TestSystemBundles const collection = parse<TestSystemBundles>("a = \"1\" a.b = \"2\" ---");
    EXPECT_EQ(print(collection), "  a = \"1\"\na.b = \"2\"\n\n\n---\n");
}

TEST(TestCollectionPrint, EmptyCollectionsAndEntriesWithoutNotes) {
    EXPECT_EQ(print(TestSystems()), "");
    EXPECT_EQ(print(TestSystemBundles()), "");
    EXPECT_EQ(print(parse<TestSystems>("origin :: {null} ---")), "origin :: {null}\n\n---\n");
}

TEST(TestCollectionPrint, PadsWithTheFillCharacterAndLeavesTheStreamAsItWas) {
    TestSystems const collection = parse<TestSystems>("a = \"x\" bbb = \"y\" ---");
    std::ostringstream out;
    out.fill('*');
    out.setf(std::ios_base::left, std::ios_base::adjustfield);
    out.width(0);
    std::ios_base::fmtflags const flags = out.flags();
    out << collection;
    EXPECT_EQ(out.str(), "**a = \"x\"\nbbb = \"y\"\n\n\n---\n");
    EXPECT_EQ(out.flags(), flags);
    EXPECT_EQ(out.fill(), '*');
    out.width(4);
    out << 7;
    EXPECT_EQ(out.str().substr(out.str().size() - 4), "7***");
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
        EXPECT_EQ(second, first);
        EXPECT_EQ(print(second), printed);
    }
    TestSystemBundles const bundles =
        parse<TestSystemBundles>("s.t = \"v\" notes { 2: \"b\" } subsystems { s { origin :: "
                                 "{null} } s.t { notes { 1: \"c\" } } } ---");
    EXPECT_EQ(parse<TestSystemBundles>(print(bundles)), bundles);
}

} // namespace

/*
 * Checks how a symbol table filled from the printed texts of an enum treats shared, empty and
 * nested texts, and how a set of first bytes is derived from such a table. Each test fills its own
 * table from a local enum, so the expected matches follow from the texts that the stream operator
 * gives its five values.
 */
#include <support/GrammarHarness.hpp>

#include <vq/expr/parse/impl/KeywordTable.hpp>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Values 1 and 2 print alike, 3 prints a longer text that begins with 0's text, 4 prints nothing.
enum class Word { Short, Same1, Same2, Longer, Silent };

std::ostream& operator<<(std::ostream& out, Word w) {
    // The value is the index, so the array needs one text per enumerator in declaration order; a
    // value above 4 would read past its end.
    static char const* const texts[] = {"ab", "cd", "cd", "abc", ""};
    return out << texts[static_cast<int>(w)];
}

TEST(KeywordTable, FirstValueKeepsASharedTextAndEmptyTextsAddNothing) {
    boost::spirit::qi::symbols<char, Word> table;
    vq::parse::fill_printed(table, 5);
    ASSERT_NE(table.find("cd"), nullptr);
    EXPECT_EQ(*table.find("cd"), Word::Same1);
    EXPECT_EQ(table.find(""), nullptr);
}

struct MatchCase {
    std::string text;
    bool matches;
    Word word;
    std::string rest;
};

TEST(KeywordTable, YieldsTheLongestEntryWithoutAWordBoundaryCheck) {
    boost::spirit::qi::symbols<char, Word> table;
    vq::parse::fill_printed(table, 5);
    std::vector<MatchCase> const cases = {
        {"abc", true, Word::Longer, ""},
        {"ab", true, Word::Short, ""},
        {"  abx", true, Word::Short, "x"},
        {"abcx", true, Word::Longer, "x"},
        {"cdcd", true, Word::Same1, "cd"},
        {"AB", false, {}, ""},
        {"a", false, {}, ""},
    };
    for (MatchCase const& c : cases) {
        SCOPED_TRACE(c.text);
        // Silent prints nothing and so has no entry, which makes it a start value that no match
        // can yield.
        Word word = Word::Silent;
        auto const result = vq::testing::parse_prefix(table, c.text, word);
        ASSERT_EQ(result.matched, c.matches);
        if (c.matches) {
            EXPECT_EQ(word, c.word);
            EXPECT_EQ(result.rest, c.rest);
        }
    }
}

} // namespace

namespace {

TEST(FirstBytes, GivesEachFirstByteOnceAndNoRange) {
    vq::parse::FirstBytes const first;
    boost::spirit::qi::symbols<char, Word> table;
    vq::parse::fill_printed(table, 5);
    EXPECT_EQ(vq::parse::FirstBytes::definition(first.of(table)), "ac");
    // "a-c" would be the range from a to c; the '-' goes first, where it stands for itself.
    EXPECT_EQ(vq::parse::FirstBytes::definition("a-c"), "-ac");
    // Both words start with c, so the joined string is "cc{" and definition drops the repeat.
    EXPECT_EQ(vq::parse::FirstBytes::definition(first.of("colon") + first.of("cat") + "{"), "c{");
    EXPECT_THROW(first.of(""), std::logic_error);
}

} // namespace

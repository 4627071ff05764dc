/*
 * Tests how a text is parsed into a SystemBundle: one system text, then at most one subsystems
 * block whose entries pair a dotted path with a braced system text. Many tests compare the parsed
 * value with one built by hand, where subsystems() appends the entries in the order given. The
 * tables only ask whether a text is accepted, and expect_refused also checks that a failed parse
 * leaves its target alone.
 */
#include "Collections.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vq::core::System;
using vq::core::SystemBundle;
using vq::testing::keys;
using vq::testing::parse;
using vq::testing::subsystems;

// Fixes the target type once, so the tables below can pass bare lists of text and expected
// acceptance.
auto const expect_cases = vq::testing::expect_cases<SystemBundle>;

TEST(SystemBundle, EmptySubsystemsBlockIsNoSubsystems) {
    for (std::string const text :
         {"subsystems {}", "subsystems{}", " \n subsystems \n { \n } \n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parse<SystemBundle>(text), SystemBundle());
    }
}

// The block comes last and only once. In "subsystems { a { }} }" the second closing brace already
// ends the block, so the third is left over and the text is refused.
TEST(SystemBundle, SubsystemsNeedsAWellFormedBlock) {
    expect_cases({
        {"subsystems", false},
        {"notes {} subsystems", false},
        {"subsystems {", false},
        {"subsystems }", false},
        {"subsystems { a }", false},
        {"subsystems { a {} ", false},
        {"subsystems { a { }} }", false},
        {"subsystems { a b {} }", false},
        {"subsystems { a. {} }", false},
        {"subsystems { .a {} }", false},
        {"subsystems { 1a {} }", false},
        {"subsystems { a {} } subsystems {}", false},
        {"subsystems {} notes {}", false},
        {"subsystems { a { values {} } b { notes { 1: \"n\" } } }", true},
        {"subsystems { a { values { x } } }", false},
    });
}

TEST(SystemBundle, ReadsWithoutAnyWhitespace) {
    EXPECT_EQ(parse<SystemBundle>("subsystems{a{}}"),
              SystemBundle(System(), subsystems({{"a", System()}})));
    System const notes = parse<System>("notes{1:\"n\"}");
    EXPECT_EQ(parse<SystemBundle>("notes{1:\"n\"}subsystems{a.b{notes{1:\"n\"}}c{}}"),
              SystemBundle(notes, subsystems({{"a.b", notes}, {"c", System()}})));
}

// A later entry with a known path is dropped, neither merged nor put in place of the first: a
// stays empty although its second entry has notes.
TEST(SystemBundle, FirstDefinitionOfAPathWins) {
    System const first = parse<System>("notes { 1: \"first\" }");
    EXPECT_EQ(parse<SystemBundle>("subsystems { a {} b {} a { notes { 1: \"second\" } } }"),
              SystemBundle(System(), subsystems({{"a", System()}, {"b", System()}})));
    // Blanks around the dot do not make another path, so "a . b" repeats a.b and its empty system
    // is dropped.
    EXPECT_EQ(parse<SystemBundle>("subsystems { a.b { notes { 1: \"first\" } } a . b {} }"),
              SystemBundle(System(), subsystems({{"a.b", first}})));
}

// The order is that of the text, not sorted, and a.b is a key of its own beside a.
TEST(SystemBundle, PathsKeepTheirTextOrder) {
    SystemBundle const bundle = parse<SystemBundle>("subsystems { b {} a {} a.b {} }");
    EXPECT_EQ(keys(bundle.subsystems()), (std::vector<std::string>{"b", "a", "a.b"}));
}

TEST(SystemBundle, KeepsTheSystemAndEachSubsystemApart) {
    std::string const own = "origin :: {1,2,3,[{4,5},{6,7})} notes { 1: \"own\" }";
    std::string const sub = "values {} notes { 2: \"sub\" }";
    SystemBundle const bundle =
        parse<SystemBundle>(own + " subsystems { top.inner { " + sub + " } }");
    EXPECT_EQ(bundle,
              SystemBundle(parse<System>(own), subsystems({{"top.inner", parse<System>(sub)}})));
}

// A system text begins at the start of the bundle and right after an entry's opening brace.
// Comment lines are accepted at these two places and refused around keywords, paths and closing
// braces.
TEST(SystemBundle, CommentLinesOnlyWhereASystemTextBegins) {
    expect_cases({
        {"% start\n% again\nsubsystems { a {\n% body\n notes {} } b {% body\n} }", true},
        {"% only a comment\n", true},
        {"subsystems % after keyword\n{ a {} }", false},
        {"subsystems {\n% before entry\n a {} }", false},
        {"subsystems { a {}\n% between entries\n b {} }", false},
        {"subsystems { a {}\n% after entries\n}", false},
        {"subsystems { a {} }\n% after block\n", false},
        {"subsystems { a { notes {}\n% after sections\n} }", false},
        {"notes {}\n% after sections\nsubsystems {}", false},
        {"subsystems { a\n% before brace\n{} }", false},
    });
}

TEST(SystemBundle, SubsystemsDoNotNest) {
    expect_cases({
        {"subsystems { a { subsystems { b {} } } }", false},
        {"subsystems { a { subsystems {} } }", false},
    });
}

TEST(SystemBundle, RepeatedPathIsStillReadInFull) {
    using vq::testing::Refusal;
    SystemBundle target = parse<SystemBundle>("notes { 1: \"n\" } subsystems { kept {} }");
    vq::testing::expect_refused("subsystems { a {} a { values { x } } }", target, Refusal::syntax);
    // 4294967296 is 2^32. It is well formed as a number, so a check refuses it and not the
    // grammar, even though the entry repeats a path.
    vq::testing::expect_refused(
        "subsystems { a {} a { origin :: {4294967296,0,0,[{0,0},{0,0})} } }", target,
        Refusal::check);
    // The block is complete before the extra word fails the parse, so entry a has been read by
    // then and still must not reach target.
    vq::testing::expect_refused("subsystems { a {} } trailing", target, Refusal::syntax);
}

// The text with an entry is parsed between two without, so an entry carried over from one call to
// the next would show in emptyAgain.
TEST(SystemBundle, BundlesParsedOneAfterTheOtherShareNoEntries) {
    SystemBundle const empty = parse<SystemBundle>("");
    SystemBundle const full = parse<SystemBundle>("subsystems { a {} }");
    SystemBundle const emptyAgain = parse<SystemBundle>("notes {}");
    EXPECT_TRUE(empty.subsystems().empty());
    EXPECT_TRUE(emptyAgain.subsystems().empty());
    EXPECT_EQ(full.subsystems().size(), 1u);
}

} // namespace

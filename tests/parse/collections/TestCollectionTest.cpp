/*
 * Tests how test collections are parsed: a sequence of entries, each holding optional notes of the
 * form key = string, then a system or bundle text, then three dashes. TestSystems entries hold a
 * System and TestSystemBundles entries a SystemBundle; the suite named TestSystems covers both
 * where they share rules. Expected values are built with note and bundle_note, which differ in the
 * kind of key, and failures go through expect_refused to show that earlier entries stay.
 */
#include "Collections.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vq::core::System;
using vq::core::SystemBundle;
using vq::core::TestBundleNote;
using vq::core::TestBundleNotes;
using vq::core::TestNote;
using vq::core::TestNotes;
using vq::core::TestSystem;
using vq::core::TestSystemBundle;
using vq::core::TestSystemBundles;
using vq::core::TestSystems;
using vq::testing::parse;
using vq::testing::path;
using vq::testing::subsystems;
using vq::testing::text;

// The key is checked as a single identifier, so it cannot hold a dot.
TestNote note(std::string const& key, std::u16string const& chars) {
    return {zvx::detail::VxIdCheck()(key.data(), key.size()), text(chars)};
}

// The key is split at its dots into a path, as bundle collections allow.
TestBundleNote bundle_note(std::string const& key, std::u16string const& chars) {
    return {path(key), text(chars)};
}

TEST(TestSystems, DashesEndEveryEntry) {
    EXPECT_EQ(parse<TestSystems>("---"), TestSystems({TestSystem()}));
    // Dashes are taken three at a time, so six end two empty entries, while the four in the table
    // below leave one over and are refused.
    EXPECT_EQ(parse<TestSystems>("------"), TestSystems({TestSystem(), TestSystem()}));
    EXPECT_EQ(parse<TestSystemBundles>("---"), TestSystemBundles({TestSystemBundle()}));
    vq::testing::expect_cases<TestSystems>({
        {"----", false},
        {"-- -", false},
        {"notes {}---", true},
        {"notes {}\n---\n---", true},
        {"notes {}", false},
        {"a = \"x\"", false},
        {"a = \"x\" ---", true},
        {"--- notes {}", false},
        {"--- a = \"x\"", false},
    });
}

TEST(TestSystems, NotesAndDashesNeedNoLinesOfTheirOwn) {
    // The second entry has neither notes nor sections, yet its dashes still make it count.
    TestSystems const expected(
        {{{note("a", u"one"), note("b", u"two")}, parse<System>("notes { 1: \"n\" }")},
         {{}, System()}});
    // A closing quote ends a note and a closing brace ends a section, so the next key or the
    // dashes may follow directly.
    for (std::string const text : {"a = \"one\"\nb = \"two\"\nnotes { 1: \"n\" }\n---\n---\n",
                                   "a=\"one\"b=\"two\"notes{1:\"n\"}------",
                                   "a = \"one\" b = \"two\" notes { 1: \"n\" }--- ---"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parse<TestSystems>(text), expected);
    }
}

TEST(TestSystems, RepeatedAndEmptyNotesAreKeptInTextOrder) {
    // Unlike subsystem paths, a repeated note key drops nothing: both notes named a stay, in their
    // order. The word values, which opens a section in a system text, is an ordinary key when an
    // equals sign follows.
    TestNotes const expected = {note("a", u"2"), note("b", u""), note("a", u"1"),
                                note("values", u"\u00e9")};
    // The doubled backslash hands the parser a six-character escape, which it turns into one
    // character.
    EXPECT_EQ(parse<TestSystems>("a = \"2\" b = \"\" a = \"1\" values = \"\\u00e9\" ---"),
              TestSystems({{expected, System()}}));
}

TEST(TestSystems, NoteKeysAreIdentifiersInSystemCollectionsAndPathsInBundleCollections) {
    vq::testing::expect_cases<TestSystems>({
        {"a.b = \"x\" ---", false},
        {"a = \"x\" ---", true},
        {"1a = \"x\" ---", false},
        {"a = x ---", false},
    });
    EXPECT_EQ(
        parse<TestSystemBundles>("a.b = \"x\" a = \"y\" ---"),
        TestSystemBundles({{{bundle_note("a.b", u"x"), bundle_note("a", u"y")}, SystemBundle()}}));
}

TEST(TestSystems, CommentLinesBelongToTheSystemText) {
    // True only if both collection kinds accept the text.
    auto const commented = [](std::string const& text) {
        return vq::testing::accepted<TestSystems>(text) &&
               vq::testing::accepted<TestSystemBundles>(text);
    };
    struct Case {
        std::string text;
        bool accepted;
    };
    // A comment line starts the system text of its entry, so notes can no longer follow it. After
    // the last dashes it begins a further entry that has no dashes of its own, which is refused.
    for (Case const& c : std::vector<Case>{
             {"% first\n---", true},
             {"a = \"x\"\n% between notes and system\nnotes {}\n---", true},
             {"---\n% second entry\n---", true},
             {"% before a note\na = \"x\" ---", false},
             {"a = \"x\"\n% between notes\nb = \"y\" ---", false},
             {"---\n% after the last entry\n", false},
             {"notes {}\n% after sections\n---", false},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(commented(c.text), c.accepted);
    }
}

TEST(TestSystemBundles, EntriesHoldWholeBundles) {
    System const notes = parse<System>("notes { 1: \"n\" }");
    EXPECT_EQ(parse<TestSystemBundles>("subsystems { s.t {} } ---"),
              TestSystemBundles({{{}, SystemBundle(System(), subsystems({{"s.t", System()}}))}}));
    // The note key s and the subsystem path s do not clash, since notes belong to the entry and
    // paths to its bundle.
    EXPECT_EQ(parse<TestSystemBundles>(
                  "s = \"x\" notes { 1: \"n\" } subsystems { s { notes { 1: \"n\" } } }---\n"
                  "---"),
              TestSystemBundles(
                  {{{bundle_note("s", u"x")}, SystemBundle(notes, subsystems({{"s", notes}}))},
                   {{}, SystemBundle()}}));
    vq::testing::expect_cases<TestSystemBundles>({
        {"subsystems { a {} } --- subsystems ---", false},
        {"subsystems { a { subsystems {} } } ---", false},
        {"subsystems { a {} } subsystems { b {} } ---", false},
    });
    // The same block that a bundle collection takes is refused where entries hold plain systems.
    vq::testing::expect_cases<TestSystems>({{"subsystems { a {} } ---", false}});
}

TEST(TestSystems, EveryFailureLeavesTheEntriesAsTheyWere) {
    using vq::testing::Refusal;
    TestSystems systems = parse<TestSystems>("kept = \"yes\" notes { 1: \"n\" } ---");
    TestSystemBundles bundles =
        parse<TestSystemBundles>("kept.s = \"yes\" subsystems { s {} } ---");
    // Texts with a subsystems block are marked bundlesOnly and not tried on the system collection.
    struct Case {
        std::string text;
        Refusal refusal;
        bool bundlesOnly;
    };
    // Each text begins with a complete entry, so something has been read before the failure and
    // must not be added to the target. The byte C3 needs a continuation byte and FF never occurs
    // in UTF-8; both stand in well-formed quotes, so a check refuses them, even under a repeated
    // path.
    for (Case const& c : std::vector<Case>{
             {"--- a = \"x\" --- notes {}", Refusal::syntax, false},
             {"--- subsystems { a {} }", Refusal::syntax, true},
             {"--- ----", Refusal::syntax, false},
             {"--- a = \"x\"", Refusal::syntax, false},
             {"--- a = \"\xC3\" ---", Refusal::check, false},
             {"--- origin :: {0,0,4294967296,[{0,0},{0,0})} ---", Refusal::check, false},
             {"--- subsystems { a {} a { notes { 1: \"\xFF\" } } } ---", Refusal::check, true},
         }) {
        vq::testing::expect_refused(c.text, bundles, c.refusal);
        if (!c.bundlesOnly)
            vq::testing::expect_refused(c.text, systems, c.refusal);
    }
}

} // namespace

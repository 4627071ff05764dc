// Only the entry point's header: it must bring every type and exception the tests use.
#include <vq/system/parse/SystemParse.hpp>

#include <support/EntryPointCases.hpp>
#include <support/StackThread.hpp>
#include <support/Texts.hpp>

#include <zvx/Utf.hpp>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using vq::core::Origin;
using vq::core::System;

// Fixes the type to System, so the tests below can pass plain text.
System parse(std::string const& text) {
    return vq::testing::parse<System>(text);
}

// Each case pairs a text with whether it must be accepted.
void expect_cases(std::vector<vq::testing::AcceptCase> const& cases) {
    vq::testing::expect_cases<System>(cases);
}

TEST(SystemText, EmptyAndWhitespaceTextsGiveTheEmptySystem) {
    // The last text holds all six whitespace characters at once.
    for (std::string const text : {"", " ", "\t\n\v\f\r "}) {
        System const system = parse(text);
        EXPECT_EQ(system, System());
        EXPECT_TRUE(system.values().empty());
        // A missing origin is not the same as "origin :: {null}", which a later test shows to be
        // present.
        EXPECT_FALSE(system.origin());
        EXPECT_TRUE(system.notes().noteMap().empty());
    }
}

// A comment has to end with a line break, so the same line without one is refused. "\n", "\r\n"
// and a lone "\r" all count as line breaks.
TEST(SystemText, CommentLinesStandOnlyBeforeTheFirstSection) {
    expect_cases({
        {"% a comment\n", true},
        {"% a comment", false},
        {"% one\r\n% two\r% three\n", true},
        {"  % indented\n\n\n   %% with %% percent signs\n values {}", true},
        {"% \xC3\xA9 high bytes belong to the comment\n", true},
        {"values {}\n% too late\n", false},
        {"values {} % too late\n", false},
        {"% first\nvalues {}\n% second\nobservables {}", false},
    });
}

// Any section may be left out, and no blanks are needed around the braces. Keywords match whole
// and by case, so "valuesx" and "Values" are refused.
TEST(SystemText, SectionsStandInTheirFixedOrderAtMostOnce) {
    expect_cases({
        {"values{}observables{}", true},
        {"values {} observables {} subsystem_instances {} equations {} constraint_equations {} "
         "initial_equations {} events {} zcs {} origin :: {null} notes {}",
         true},
        {"values{}observables{}subsystem_instances{}equations{}constraint_equations{}"
         "initial_equations{}events{}zcs{}origin::{1,2,3,[{4,5},{6,7})}notes{}",
         true},
        {"observables {} values {}", false},
        {"values {} values {}", false},
        {"notes {} equations {}", false},
        {"valuesx{}", false},
        {"values {", false},
        {"values", false},
        {"equations { }", true},
        {"zcs {}", true},
        {"Values {}", false},
    });
}

TEST(SystemText, BlocksWithMalformedEntriesAreRefused) {
    // The second semicolon in "x ;;" would end an equation that is not there.
    expect_cases({
        {"equations { x ;; }", false},
        {"values { a }", false},
        {"events { when }", false},
    });
}

TEST(SystemText, TheAssertsSectionReadsTheAssertionFormsBlocks) {
    // The section belongs between events and zcs, which the last two cases show from both sides.
    expect_cases({
        {"asserts {}", true},
        {"asserts { x > 0 error \"model:negative\" \"x must be positive\" #a #b }", true},
        {"asserts { x > 0 fatal \"\" \"\" }", false},
        {"events {} asserts { y warning \"\" \"\" } zcs {}", true},
        {"zcs {} asserts {}", false},
    });
    // A message identifier the identifier test refuses is a check's exception, no syntax error.
    try {
        // The handler for syntax errors comes first, so such an error is told apart even if the
        // second handler's type would also catch it.
        parse("asserts { x > 0 error \"not an id\" \"\" }");
        ADD_FAILURE() << "accepted";
    } catch (lang::core::SyntaxError const&) {
        ADD_FAILURE() << "reported as a syntax error";
    } catch (zvx::MessageException const& error) {
        EXPECT_NE(std::string(error.what()).find("not an id"), std::string::npos);
    }
    // The two assertions need no separator between them.
    System const system = parse("asserts { a error \"\" \"one\" b info \"m:n\" \"two\" }");
    EXPECT_EQ(system.asserts().size(), 2u);
    // The same block through the assertion form of an expression.
    EXPECT_TRUE(vq::testing::accepted<System>(
        "equations { assert x { a error \"\" \"one\" b info \"m:n\" \"two\" } }"));
}

TEST(SystemText, OriginNeedsItsKeywordSeparatorAndAWholeOrigin) {
    // Blanks are accepted around the numbers and commas, but not between "[" and "{", as the last
    // case shows.
    expect_cases({
        {"origin {1,2,3,[{4,5},{6,7})}", false},
        {"origin ::", false},
        {"origin : : {null}", false},
        {"origin::{null}", true},
        {"origin :: { 1 , 2 , 3 , [{ 4 , 5 }, { 6 , 7 })}", true},
        {"origin :: {1,2,3,[ {4,5},{6,7})}", false},
    });
    // The seven numbers reach the Origin in the order in which they are written.
    auto const full = parse("origin :: {1,2,3,[{4,5},{6,7})}").origin();
    // Has to be an ASSERT, as the next line dereferences the value.
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, Origin(1, 2, 3, 4, 5, 6, 7));
    // "{null}" gives an origin that is present and equals the default one.
    auto const null = parse("origin :: {null}").origin();
    ASSERT_TRUE(null);
    EXPECT_EQ(*null, Origin());
}

TEST(SystemText, NotesAreFiledInTextOrderWithTheirKeysAs32Bits) {
    // Four notes give three entries: the first text for key 2 stays and "again" is dropped. Key -1
    // wraps to 2^32 - 1, which is 4294967295.
    System const system = parse("notes { 2: \"two\" 1: \"one\" -1: \"max\" 2: \"again\" }");
    auto const& notes = system.notes().noteMap();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes.at(1).str(), u"one");
    EXPECT_EQ(notes.at(2).str(), u"two");
    EXPECT_EQ(notes.at(4294967295u).str(), u"max");
    // An empty notes block leaves no trace in the system.
    EXPECT_EQ(parse("notes {}"), parse(""));
    // Keys are read as signed 32-bit literals, so 2147483648 is refused although it would fit the
    // unsigned key it is stored under. Notes take no commas, and a quoted text may run over a line
    // break.
    expect_cases({
        {"notes { 2147483647: \"a\" }", true},
        {"notes { -2147483648: \"a\" }", true},
        {"notes { 2147483648: \"a\" }", false},
        {"notes { 1: \"a\", 2: \"b\" }", false},
        {"notes { 1 \"a\" }", false},
        {"notes { 1: \"a }", false},
        {"notes { 1: \"multi\nline\" }", true},
    });
}

TEST(SystemText, NoteTextsAreDecoded) {
    // Wraps the quoted text as note 7 and returns it decoded; at(7) throws if the note is missing.
    auto const note = [](std::string const& quoted) {
        return parse("notes { 7: " + quoted + " }").notes().noteMap().at(7).str();
    };
    EXPECT_EQ(note(R"("say \"hi\"")"), u"say \"hi\"");
    EXPECT_EQ(note(R"("back\\slash")"), u"back\\slash");
    EXPECT_EQ(note("\"\xE2\x82\xAC\""), u"\u20ac");
    EXPECT_EQ(note(R"("\u00e9\q")"), u"\u00e9\\q");
    // The backslash escapes the closing quote, so the text has no end.
    EXPECT_THROW(parse("notes { 7: \"a\\\" }"), lang::core::SyntaxError);
}

TEST(SystemText, WhitespaceIsOnlyTheSixAsciiBytes) {
    // The explicit length 10 takes in the zero byte after the nine characters of "values {}".
    // Without it the string would stop before that byte and be accepted.
    expect_cases({
        {"values {}\xC2\xA0observables {}", false},
        {"values {}\x85observables {}", false},
        {std::string("values {}\0", 10), false},
        {"values {}\v\f\r\n\t observables {} \n", true},
    });
}

TEST(SystemText, EveryFailureLeavesTheTargetAsItWas) {
    std::string const original = "origin :: {9,8,7,[{6,5},{4,3})} notes { 1: \"kept\" }";
    // Has both an origin and a note, so a change to either shows.
    System target = parse(original);
    System const before = target;
    // The texts fail at different stages: an order error, a comma, an open comment, a number too
    // large, broken UTF-8, and trailing text after a complete notes section, when there is already
    // something that could have been stored.
    for (std::string const bad : {"values {} values {}", "notes { 1: \"x\", 2: \"y\" }",
                                  "% no line end", "origin :: {4294967296,0,0,[{0,0},{0,0})}",
                                  "notes { 1: \"\xFF\" }", "notes { 1: \"new\" } trailing"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(vq::core::SystemParse()(bad, target));
        EXPECT_EQ(target, before);
    }
    // A successful parse replaces the whole system instead of adding to it, so the old origin is
    // gone.
    vq::core::SystemParse()("notes { 3: \"new\" }", target);
    EXPECT_EQ(target.notes().noteMap().count(3), 1u);
    EXPECT_FALSE(target.origin());
}

TEST(SystemText, ConversionExceptionsLeaveAsThemselves) {
    struct ExceptionCase {
        std::string text;
        std::string inMessage;
    };
    // 4294967296 is 2^32, one more than 32 bits can hold, and "\xC3" is the first half of a
    // two-byte character.
    for (ExceptionCase const& c : std::vector<ExceptionCase>{
             {"origin :: {0,4294967296,0,[{0,0},{0,0})}", "4294967296"},
             {"notes { 1: \"\xC3\" }", "UTF-8"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (lang::core::SyntaxError const&) {
            ADD_FAILURE() << "reported as a syntax error";
        } catch (zvx::MessageException const& error) {
            EXPECT_NE(std::string(error.what()).find(c.inMessage), std::string::npos)
                << error.what();
        }
    }
}

// A form is converted, and its parts checked, only once the whole form has matched: where it does
// not match, the text is read by other forms or refused as a syntax error, never by the check.
TEST(SystemText, FormsAreCheckedOnlyOnceTheWholeFormHasMatched) {
    struct Parsed {
        std::string text;
        std::string same; // a text that parses to the same system
        std::size_t equations;
    };
    // "sample(0)" lacks the second number, so it is read as two equations, the path and the 0, and
    // the period check is not reached. In 2147483648.5 the digits before the point exceed a 32-bit
    // integer, but the literal matches as a real and equals 21474836485e-1.
    for (Parsed const& c : std::vector<Parsed>{
             // The path "sample", then the parenthesised number.
             {"equations{sample(0)}", "equations{sample; 0}", 2},
             {"equations{sample(-1)}", "equations{sample; -1}", 2},
             {"equations{sample(1)}", "equations{sample; 1}", 2},
             {"equations{sample(0.5, -1)}", "equations{sample(5e-1,-1.0)}", 1},
             {"equations{2147483648.5}", "equations{21474836485e-1}", 1},
         }) {
        SCOPED_TRACE(c.text);
        System const system = parse(c.text);
        EXPECT_EQ(system.equations().size(), c.equations);
        EXPECT_EQ(system, parse(c.same));
    }
    struct Refused {
        std::string text;
        std::string message; // "" for a syntax error, else a part of the exception's message
    };
    System const before = parse("equations { kept }");
    // The cases come in near pairs: "sample(0,1}" does not match as a form and is a syntax error,
    // while "sample(0,1)" matches and then fails the check on its value.
    for (Refused const& c : std::vector<Refused>{
             {"equations{sample(0, x)}", ""},
             {"equations{sample(0 1)}", ""},
             {"equations{sample(0,1}", ""},
             {"equations{sample(nan,1}", ""},
             {"equations{sample(0,1)}", "non-positive value found"},
             {"equations{2147483648x}", ""},
             {"equations{2147483648_}", ""},
             {"equations{2147483648}", "The integer literal 2147483648 is outside"},
             {"equations{[1,2;3}", ""},
             {"equations{[1,2;3]}", "Cannot concatenate"},
             {"equations{[true,2}", ""},
         }) {
        SCOPED_TRACE(c.text);
        // Starts as a copy of a system with content, so the last check of the loop can see a
        // partial write.
        System target = before;
        try {
            vq::core::SystemParse()(c.text, target);
            ADD_FAILURE() << "accepted";
        } catch (lang::core::SyntaxError const& error) {
            EXPECT_EQ(c.message, "") << error.what();
            // The exception carries the entire input, not just the part where reading stopped.
            EXPECT_EQ(error.text(), c.text);
        } catch (std::exception const& error) {
            // Needed because find("") succeeds on every message, so without this line any
            // exception would pass where a syntax error is expected.
            EXPECT_NE(c.message, "") << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(target, before);
    }
}

// Messages quote input texts with every byte that is not printable text escaped; text() and the
// exception's objects keep the bytes.
TEST(SystemText, MessagesQuoteTheTextAsPrintableText) {
    struct Case {
        std::string text;
        std::string shown; // a part of the message
    };
    // 199 + 2 + 100 gives 301 bytes. The two-byte character takes bytes 200 and 201, so a quote of
    // 200 bytes would split it, and the expected message stops after 199.
    std::string const cut = std::string(199, ' ') + "\xC3\xA9" + std::string(100, 'x');
    for (Case const& c : std::vector<Case>{
             {std::string("values {}\0 x", 12), "syntax error in \"values {}\\x00 x\""},
             {"values {}\n\x1B[2J\xFF", "syntax error in \"values {}\\n\\x1B[2J\\xFF\""},
             // The quoted part ends before a character that it would split.
             {cut, "syntax error in \"" + std::string(199, ' ') + "...\" (301 bytes)"},
             {"values { x Input real \"m\x01\" }", "\"m\\x01\" is not a valid unit expression"},
             {"asserts { x error \"a\tb\" \"m\" }", "\"a\\tb\" is not a valid message identifier"},
             {"notes { 1: \"\xC3\" }", "invalid UTF-8 at byte 0 of \"\\xC3\""},
             // Nested too deep.
             {"% \x07\nequations{" + vq::testing::nested("(", "x", ")", 600) + "}",
              "syntax error in \"% \\x07\\nequations{((("},
         }) {
        // Printed through PrintToString so that control characters in the texts appear escaped in
        // the test log.
        SCOPED_TRACE(::testing::PrintToString(c.text));
        System target = parse("notes { 1: \"kept\" }");
        System const before = target;
        std::string message;
        try {
            // One case nests 600 parentheses, so the parse gets a stack chosen for deep nesting.
            // The handlers below count on the exception being passed on to this thread.
            vq::testing::run_with_stack(vq::testing::kStackForNestingLimit,
                                        [&] { vq::core::SystemParse()(c.text, target); });
            ADD_FAILURE() << "accepted";
        } catch (lang::core::SyntaxError const& error) {
            EXPECT_EQ(error.text(), c.text);
            message = error.what();
        } catch (zvx::MessageException const& error) {
            message = error.what();
        }
        EXPECT_NE(message.find(c.shown), std::string::npos) << message;
        // The length 7 is given because the set begins with a zero byte, which would otherwise end
        // the string at once.
        EXPECT_EQ(message.find_first_of(std::string("\0\x01\x07\x1B\n\t\x7F", 7)),
                  std::string::npos);
        // Escaping must leave valid UTF-8; a character cut in half would make this conversion
        // throw.
        EXPECT_NO_THROW(zvx::utf8_to_utf16(message));
        EXPECT_EQ(target, before);
    }
}

// The system with a note is made between two empty ones. If empty systems shared one note map that
// could be written to, the note would show up in the first or the third.
TEST(SystemText, SystemsWithoutASectionShareNothingThatChanges) {
    System const first = parse("");
    System const second = parse("notes { 1: \"a\" }");
    System const third = parse("");
    EXPECT_TRUE(first.notes().noteMap().empty());
    EXPECT_TRUE(third.notes().noteMap().empty());
    EXPECT_EQ(second.notes().noteMap().size(), 1u);
}

TEST(SystemText, ParsesFromSeveralThreadsLikeInSequence) {
    // Includes the refused text "values {} x", so the error path also runs in parallel.
    std::vector<std::string> const texts = {"", "notes { 1: \"a\" 2: \"b\" }",
                                            "origin :: {1,2,3,[{4,5},{6,7})}", "values {} x",
                                            "% c\nequations {} notes { -1: \"z\" }"};
    // Filled by one thread before the others start and only read afterwards, so it needs no lock.
    std::vector<System> expected;
    std::vector<bool> expectedOk;
    for (std::string const& text : texts) {
        System system;
        bool ok = true;
        try {
            vq::core::SystemParse()(text, system);
        } catch (lang::core::SyntaxError const&) {
            ok = false;
        }
        // For a refused text this stores the untouched default system, which the threads must find
        // as well.
        expected.push_back(system);
        expectedOk.push_back(ok);
    }
    // One element for each thread, so the counts are written without a lock. A vector<bool> would
    // not do here, because its elements share bytes.
    std::vector<int> mismatches(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round)
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    System system;
                    bool ok = true;
                    // Any other exception would leave the thread's function and end the whole
                    // program, not just fail the test.
                    try {
                        vq::core::SystemParse()(texts[i], system);
                    } catch (lang::core::SyntaxError const&) {
                        ok = false;
                    }
                    if (ok != expectedOk[i] || !(system == expected[i]))
                        ++mismatches[t];
                }
        });
    for (std::thread& thread : threads)
        thread.join();
    // May be read only after the joins. With 8 threads, 200 rounds and 5 texts it sums up 8000
    // parses.
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

} // namespace

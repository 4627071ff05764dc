/*
 * Transform information is read from <-:INFO{...} entries, compared with records built by hand and
 * printed back, so parser, printer and equality check one another. Consecutive entries become a
 * chain in which each record holds the next one as its inner record. Malformed text gives no
 * match, while a note just past 32 bits throws, and both must leave the target as it was.
 */
#include "PathTestSupport.hpp"

#include <vq/system/parse/SystemGrammar.hpp>

#include <vq/core/Origin.hpp>
#include <vq/core/TransformInfo.hpp>

#include <zvx/MessageException.hpp>

#include <boost/optional.hpp>
#include <boost/optional/optional_io.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vq::testing;
using boost::none;
using lang::core::ValueTail;
using vq::core::SubsystemId;
using vq::core::TransformInfo;
using vq::core::TransformType;
using Info = boost::optional<TransformInfo>;

// Trailing parts default to absent, so a test names just the parts up to the last one it needs.
// Ancestor comes before parent and both are tails, so swapping them still compiles.
TransformInfo info(TransformType::Type type, lang::core::ContainerPath const& path,
                   unsigned int note, boost::optional<ValueTail> const& ancestor = none,
                   boost::optional<ValueTail> const& parent = none,
                   boost::optional<SubsystemId> const& subsystem = none,
                   boost::optional<bool> const& excludeRange = none, Info const& inner = none) {
    return TransformInfo(type, path, note, ancestor, parent, subsystem, excludeRange, inner);
}

std::string printed(TransformInfo const& record) {
    std::ostringstream out;
    out << record;
    return out.str();
}

// The note a record holds for the text {null}. The number 4294967295 reads as the same value, so
// the two spellings give equal records.
unsigned int const kNull = vq::core::Origin::MAX_NOTE();
auto const a = container({element(id("a"))});

struct InfoCase {
    std::string text;
    Info expected; // none: no transform information, nothing consumed
    std::string rest;
};

class TransformInfoRules : public ::testing::Test {
protected:
    vq::core::SystemGrammar<vq::parse::Iterator> const grammar;
};

TEST_F(TransformInfoRules, EntriesLabelsAndOptionalParts) {
    // Two to the power 64, one past the largest 64-bit unsigned value. Digits this long make the
    // entry fail to match, whereas 4294967296 throws in a later test.
    std::string const over64 = "18446744073709551616";
    // The labelled parts have a fixed order, so PARENT before ANCESTOR is refused. CONTAINER may
    // have an empty path, but a present ANCESTOR needs a name. EXCLUDE_RANGE takes a number: 5
    // gives true, 0 gives false and leaving it out gives none. Whitespace may surround commas and
    // values but may not split <-:INFO{, a label from its colon, or {null}.
    std::vector<InfoCase> const cases = {
        {"<-:INFO{alias,CONTAINER:a.b,OBJECT_NOTE:5}",
         info(TransformType::Alias, container({element(id("a")), element(id("b"))}), 5), ""},
        {"<-:INFO{inline,CONTAINER:a(1,2),OBJECT_NOTE:{null},ANCESTOR:x{1,2},PARENT:\"p.q\","
         "SUBSYSTEM:<s.t>,EXCLUDE_RANGE:5} rest",
         info(TransformType::Inline, container({element(id("a"), at(1, {2}))}), kNull,
              tail(id("x"), at(1, {2})), tail(quoted(u"p.q")),
              subsystem({element(id("s")), element(id("t"))}), true),
         "rest"},
        {" <-:INFO{ scale ,\n CONTAINER: a , OBJECT_NOTE:\t0 , EXCLUDE_RANGE: 0 } ",
         info(TransformType::Scale, a, 0, none, none, none, false), ""},
        {"<-:INFO{expand,CONTAINER:,OBJECT_NOTE:4294967295,SUBSYSTEM:< >}",
         info(TransformType::Expand, container({}), kNull, none, none, SubsystemId()), ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:1,PARENT:p}",
         info(TransformType::None, a, 1, none, tail(id("p"))), ""},
        // Two and three entries nest, the first written outermost.
        {"<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:1}<-:INFO{rename,CONTAINER:b,OBJECT_NOTE:2}",
         info(TransformType::Alias, a, 1, none, none, none, none,
              info(TransformType::Rename, container({element(id("b"))}), 2)),
         ""},
        {"<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:1}\n  <-:INFO{rename,CONTAINER:b,OBJECT_NOTE:2}\n"
         "<-:INFO{flatten,CONTAINER:c,OBJECT_NOTE:{null},EXCLUDE_RANGE:1}",
         info(TransformType::Alias, a, 1, none, none, none, none,
              info(TransformType::Rename, container({element(id("b"))}), 2, none, none, none, none,
                   info(TransformType::Flatten, container({element(id("c"))}), kNull, none, none,
                        none, true))),
         ""},
        // An incomplete later entry is left to what follows.
        {"<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:1}<-:INFO{alias", info(TransformType::Alias, a, 1),
         "<-:INFO{alias"},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:1,PARENT:p,ANCESTOR:q}", none, ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:1,ANCESTOR:}", none, ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:1,EXCLUDE_RANGE:" + over64 + "}", none, ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:" + over64 + "}", none, ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:-1}", none, ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:{ null}}", none, ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:{null }}", none, ""},
        {"<-: INFO{none,CONTAINER:a,OBJECT_NOTE:1}", none, ""},
        {"<-:INFO {none,CONTAINER:a,OBJECT_NOTE:1}", none, ""},
        {"<-:INFO{none,CONTAINER :a,OBJECT_NOTE:1}", none, ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_ NOTE:1}", none, ""},
        {"<-:INFO{none,CONTAINER:a,OBJECT_NOTE:1,SUBSYSTEM:<a.>}", none, ""},
        {"<-:INFO{bogus,CONTAINER:a,OBJECT_NOTE:1}", none, ""},
        {"<-:INFO{none,OBJECT_NOTE:1}", none, ""},
        {"", none, ""},
    };
    for (InfoCase const& c : cases) {
        SCOPED_TRACE(c.text);
        Info target;
        PartialParse const result = parse_prefix(grammar.mOptionalTransformInfo, c.text, target);
        // The rule is optional and so matches even when there is no entry; an empty target is what
        // shows that nothing was read.
        ASSERT_TRUE(result.matched);
        EXPECT_EQ(target, c.expected);
        EXPECT_EQ(result.rest, c.expected ? c.rest : c.text);

        // What the printer writes reads back as the same record, and prints the same again.
        if (c.expected) {
            Info again;
            ASSERT_TRUE(parse_whole(grammar.mOptionalTransformInfo, printed(*target), again))
                << printed(*target);
            EXPECT_EQ(again, target);
            EXPECT_EQ(printed(*again), printed(*target));
        }
    }
}

TEST_F(TransformInfoRules, FailedEntryLeavesTheRecordUnchanged) {
    TransformInfo const sentinel = info(TransformType::Offset, a, 9);
    TransformInfo target = sentinel;
    // OBJECT_NOTE is missing, so the entry breaks off after its type and container. This rule
    // requires an entry and reports no match, where the optional rule would report one.
    EXPECT_FALSE(
        parse_prefix(grammar.mTransformInfo, "<-:INFO{alias,CONTAINER:a}", target).matched);
    EXPECT_EQ(target, sentinel);
}

TEST_F(TransformInfoRules, NoteBeyond32BitsIsRefusedNamingIt) {
    // 4294967296 is two to the power 32: it fits in 64 bits but not in a 32-bit note. The second
    // text puts it in a later entry, where the parse must throw rather than keep the first entry
    // and leave the rest.
    for (std::string const text :
         {"<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:4294967296}",
          "<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:1}<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:"
          "4294967296}"}) {
        SCOPED_TRACE(text);
        Info target = info(TransformType::Offset, a, 9);
        Info const before = target;
        try {
            parse_prefix(grammar.mOptionalTransformInfo, text, target);
            ADD_FAILURE() << "no exception";
        } catch (zvx::MessageException const& error) {
            EXPECT_NE(std::string(error.what()).find("4294967296"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(target, before);
    }
}

// Whitespace may precede the marker but not split it. The refusals use parse_prefix, so not even a
// leading part of the text may match.
TEST_F(TransformInfoRules, NullNoteMatchesOnlyTheMarker) {
    vq::core::NullNoteType note;
    EXPECT_TRUE(parse_whole(grammar.mNullNote, " {null}", note));
    EXPECT_FALSE(parse_prefix(grammar.mNullNote, "{null", note).matched);
    EXPECT_FALSE(parse_prefix(grammar.mNullNote, "{ null}", note).matched);
}

TEST(TransformInfo, EqualityComparesTheWholeChain) {
    // Builds three records with notes 1, 2 and the argument, so chain(3) and chain(4) differ just
    // in the innermost one and equality has to reach the end.
    auto chain = [](unsigned int innermostNote) {
        return info(TransformType::Alias, a, 1, none, none, none, none,
                    info(TransformType::Rename, a, 2, none, none, none, none,
                         info(TransformType::Scale, a, innermostNote)));
    };
    EXPECT_EQ(chain(3), chain(3));
    EXPECT_NE(chain(3), chain(4));
    EXPECT_NE(chain(3), *chain(3).inner());
    // An absent range flag differs from a false one, and the same tail counts differently as
    // ancestor and as parent.
    EXPECT_NE(info(TransformType::Alias, a, 1),
              info(TransformType::Alias, a, 1, none, none, none, false));
    EXPECT_NE(info(TransformType::Alias, a, 1, tail(id("x"))),
              info(TransformType::Alias, a, 1, none, tail(id("x"))));
    EXPECT_EQ(TransformInfo(), info(TransformType::None, container({}), 0));

    // Copies share the records.
    TransformInfo const original = chain(3);
    TransformInfo const copy = original;
    EXPECT_EQ(&copy.inner().get(), &original.inner().get());
}

// A long chain is compared, printed and destroyed without one nested call per record; a record
// still held elsewhere survives the chain around it.
TEST(TransformInfo, LongChainsAndSharedInnerRecords) {
    std::size_t const length = 400000;
    Info chain;
    Info middle;
    for (std::size_t i = 0; i < length; ++i) {
        // Wraps the chain built so far, so the newest record is outermost and the notes run from
        // 399999 on the outside down to 0 inside.
        chain = info(TransformType::Alias, a, static_cast<unsigned int>(i), none, none, none, none,
                     chain);
        if (i == length / 2)
            middle = chain;
    }
    {
        // The copy has its own block because it shares the records; still alive, it would keep
        // them from being destroyed when chain is cleared.
        Info const copy = chain;
        EXPECT_EQ(chain, copy);
        std::string const outermost =
            "<-:INFO{alias,CONTAINER:a,OBJECT_NOTE:" + std::to_string(length - 1) + "}";
        EXPECT_EQ(printed(*chain).substr(0, outermost.size()), outermost);
    }
    chain = none;
    std::size_t depth = 0;
    for (TransformInfo const* record = middle.get_ptr(); record; record = record->inner().get_ptr())
        ++depth;
    // middle was taken right after the record with note 200000 was added, so it holds notes 0 to
    // 200000, which is 200001 records.
    EXPECT_EQ(depth, length / 2 + 1);
}

} // namespace

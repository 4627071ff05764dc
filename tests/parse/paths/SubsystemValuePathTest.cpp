/*
 * Texts made of a subsystem identity in angle brackets, a colon and a value path are parsed and
 * compared with objects assembled from the path builders. A second test looks at the storage of an
 * empty identity. The last one ties equality, hash and printer together by letting the grammar
 * read back what the printer wrote.
 */
#include "PathTestSupport.hpp"

#include <vq/expr/parse/impl/SubsystemValuePathGrammar.hpp>

#include <vq/core/SubsystemValuePath.hpp>

#include <boost/optional.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vq::testing;
using vq::core::SubsystemId;
using vq::core::SubsystemValuePath;
using vq::parse::Iterator;

TEST(SubsystemValuePathGrammar, IdentityThenValuePath) {
    vq::core::SubsystemValuePathGrammar<Iterator> const grammar;
    // The closing bracket and the colon must touch: "<a>: x" matches and "<a> :x" does not.
    // Container elements take their index in parentheses and the tail takes it in braces, so
    // "<a>:b(1,2)" stops after b and leaves "(1,2)", while "<a{1,2}>:x" fails outright.
    std::vector<Case<SubsystemValuePath>> const cases = {
        {"<>:x", SubsystemValuePath(SubsystemId(), value({}, tail(id("x")))), ""},
        {"< \n >:x", SubsystemValuePath(SubsystemId(), value({}, tail(id("x")))), ""},
        {"<a.b>:c.d",
         SubsystemValuePath(subsystem({element(id("a")), element(id("b"))}),
                            value({element(id("c"))}, tail(id("d")))),
         ""},
        {" < a . b > :  x", boost::none, ""},
        {" < a . b >:  x",
         SubsystemValuePath(subsystem({element(id("a")), element(id("b"))}),
                            value({}, tail(id("x")))),
         ""},
        {"<a(1,2)>:x",
         SubsystemValuePath(subsystem({element(id("a"), at(1, {2}))}), value({}, tail(id("x")))),
         ""},
        {"<\"s.t\".u>:\"v.w\"{0,1}",
         SubsystemValuePath(subsystem({element(quoted(u"s.t")), element(id("u"))}),
                            value({}, tail(quoted(u"v.w"), at(0, {1})))),
         ""},
        {"<a>:b(1,2)", SubsystemValuePath(subsystem({element(id("a"))}), value({}, tail(id("b")))),
         "(1,2)"},
        {"<a> :x", boost::none, ""},
        {"<a>: x", SubsystemValuePath(subsystem({element(id("a"))}), value({}, tail(id("x")))), ""},
        {"<a.>:x", boost::none, ""},
        {"<a>:", boost::none, ""},
        {"<a>:1", boost::none, ""},
        {"<a{1,2}>:x", boost::none, ""},
        {"a>:x", boost::none, ""},
        {"<a>x", boost::none, ""},
    };
    // No case expects the name old, so a failed parse that wrote into its target would show.
    SubsystemValuePath const sentinel(subsystem({element(id("old"))}), value({}, tail(id("old"))));
    expect_cases(grammar, cases, sentinel);
}

TEST(SubsystemValuePathGrammar, EmptyIdentityHoldsNoStorage) {
    vq::core::SubsystemValuePathGrammar<Iterator> const grammar;
    SubsystemValuePath path;
    ASSERT_TRUE(parse_whole(grammar, "<>:x", path));
    EXPECT_TRUE(path.subsystem().elements().empty());
    // A use count of zero means that the empty element vector has no shared block, rather than an
    // allocated one of length zero.
    EXPECT_EQ(path.subsystem().elements().use_count(), 0u);
}

TEST(SubsystemValuePath, EqualityHashAndPrinter) {
    vq::core::SubsystemValuePathGrammar<Iterator> const grammar;
    // The texts already have the printer's own spacing, so print and text can be compared
    // directly. Three of them hold the names a to d in the same order with the split at different
    // places, which equality must tell apart.
    std::vector<std::string> const texts = {"<a.b>:c.d", "<>:x", "<a(1,2)>:\"q.r\"{3,4}",
                                            "<a.b.c>:d", "<a>:b.c.d"};
    std::vector<SubsystemValuePath> parsed;
    for (std::string const& text : texts) {
        SCOPED_TRACE(text);
        SubsystemValuePath path;
        ASSERT_TRUE(parse_whole(grammar, text, path));
        std::ostringstream printed;
        printed << path;
        EXPECT_EQ(printed.str(), text);
        SubsystemValuePath again;
        ASSERT_TRUE(parse_whole(grammar, " " + printed.str(), again));
        EXPECT_EQ(again, path);
        EXPECT_EQ(hash_value(again), hash_value(path));
        parsed.push_back(path);
    }
    // Five paths give ten pairs. Their hashes are not compared, since unequal paths may collide.
    for (std::size_t i = 0; i < parsed.size(); ++i)
        for (std::size_t j = i + 1; j < parsed.size(); ++j)
            EXPECT_NE(parsed[i], parsed[j]) << texts[i] << " vs " << texts[j];
    EXPECT_EQ(SubsystemValuePath(), SubsystemValuePath(SubsystemId(), lang::core::ValuePath()));
}

} // namespace

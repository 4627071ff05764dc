/*
 * Checks how lists of key and value pairs become maps that keep the order of the text, where the
 * first definition of a key wins and a map shared with others is copied before it changes. Most
 * tests turn path texts into keys with a grammar, insert the pairs as one list or through a
 * section that is filled entry by entry and then handed over, and compare the map printed back as
 * text. The last group reaches the same insertion from inside a parse, through transform
 * overloads. The copy counter and the failure switch are static, so a test sets them just before
 * the call it watches.
 */
#include "PathTestSupport.hpp"

#include <vq/expr/parse/impl/ContainerPathGrammar.hpp>
#include <vq/expr/parse/impl/ValuePathGrammar.hpp>
#include <vq/system/parse/KeyedInsert.hpp>

#include <vq/core/System.hpp>

#include <zvx/MessageException.hpp>
#include <zvx/SequenceMap.hpp>

#include <boost/functional/hash.hpp>
#include <boost/fusion/include/std_pair.hpp>
#include <boost/spirit/include/qi.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace vq::testing;
using lang::core::ContainerPath;
using lang::core::ValuePath;
using vq::core::insert_keyed;
using vq::core::SubsystemId;
using vq::core::SubsystemKey;
using vq::parse::Iterator;

// boost::hash finds the path's own hash_value by argument-dependent look-up. It has to agree with
// operator==: two equal paths with different hashes would be stored as two keys, and the repeat
// would not be dropped.
template <class V>
using PathMap = zvx::SequenceMap<ValuePath, V, boost::hash<ValuePath>, std::equal_to<ValuePath>>;
// The key is a SubsystemId while the grammar yields a ContainerPath, so an insertion from parsed
// pairs also needs SubsystemKey to convert the keys.
template <class V>
using SubsystemMap =
    zvx::SequenceMap<SubsystemId, V, boost::hash<SubsystemId>, std::equal_to<SubsystemId>>;

template <class Key, class Grammar>
Key parse_key(Grammar const& grammar, std::string const& text) {
    Key key;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns one. After a failed parse the test is marked failed and goes on with
    // whatever key holds.
    EXPECT_TRUE(parse_whole(grammar, text, key)) << text;
    return key;
}

// A braced list gives the compiler nothing to deduce V from, so such calls name it, as in
// parse_pairs<ValuePath, int>; a named vector such as c.parsed lets it be deduced. Repeated keys
// stay in the result, in text order, for the insertion to deal with.
template <class Key, class V, class Grammar>
std::vector<std::pair<Key, V>> parse_pairs(Grammar const& grammar,
                                           std::vector<std::pair<std::string, V>> const& texts) {
    std::vector<std::pair<Key, V>> pairs;
    for (auto const& entry : texts)
        pairs.emplace_back(parse_key<Key>(grammar, entry.first), entry.second);
    return pairs;
}

// The entries of a map, keys printed.
template <class Map>
std::vector<std::pair<std::string, typename Map::mapped_type>> printed(Map const& map) {
    // Collected by iterating, so a comparison of two results checks the order too, and a key
    // stored twice would show up as two entries.
    std::vector<std::pair<std::string, typename Map::mapped_type>> entries;
    for (auto const& entry : map) {
        std::ostringstream key;
        key << entry.first;
        entries.emplace_back(key.str(), entry.second);
    }
    return entries;
}

using Entries = std::vector<std::pair<std::string, int>>;

// The values number the pairs in text order, so the value that survives tells which occurrence of
// a key was kept.
struct KeyedCase {
    char const* what;
    Entries parsed;
    Entries expected; // keys as the path printer writes them
};

// In the row a, a, b, a, b, c with the values 1 to 6, the map must hold a 1, b 3 and c 6: the
// values 2, 4 and 5 belong to keys already present and neither replace a value nor move an entry.
TEST(InsertKeyed, ValuePathKeysKeepTextOrderAndFirstDefinition) {
    lang::core::ValuePathGrammar<Iterator> const grammar;
    std::vector<KeyedCase> const cases = {
        {"nothing sorted", {{"z", 1}, {"a", 2}, {"m", 3}}, {{"z", 1}, {"a", 2}, {"m", 3}}},
        {"first of a, b, a kept", {{"a", 1}, {"b", 2}, {"a", 3}}, {{"a", 1}, {"b", 2}}},
        {"equal keys written differently",
         {{"a(1,2).b", 1}, {" a ( 1 , 2 ) . b ", 2}, {"a.b{1,2}", 3}},
         {{"a(1,2).b", 1}, {"a.b{1,2}", 3}}},
        {"kinds and indexes make keys distinct",
         {{"a", 1}, {"\"a\"", 2}, {"a{0,1}", 3}, {"x.a", 4}, {"a", 5}, {"\"a\"", 6}},
         {{"a", 1}, {"\"a\"", 2}, {"a{0,1}", 3}, {"x.a", 4}}},
        {"every later repeat dropped",
         {{"a", 1}, {"a", 2}, {"b", 3}, {"a", 4}, {"b", 5}, {"c", 6}},
         {{"a", 1}, {"b", 3}, {"c", 6}}},
        {"no pairs", {}, {}},
    };
    for (KeyedCase const& c : cases) {
        SCOPED_TRACE(c.what);
        PathMap<int> map;
        insert_keyed(map, parse_pairs<ValuePath>(grammar, c.parsed));
        EXPECT_EQ(printed(map), c.expected);
        // The printed list shows the entries in sequence; this loop also looks them up by key, so
        // a map whose index points at the wrong entry fails here.
        for (auto const& entry : map)
            EXPECT_EQ(map.find(entry.first)->second, entry.second);
    }
}

// Pairs handed over as an rvalue fill the map as copied pairs do; copied pairs are left as they
// were.
TEST(InsertKeyed, HandedOverPairsFillTheMapAsCopiedOnesDo) {
    lang::core::ValuePathGrammar<Iterator> const grammar;
    // Forty characters exceed the inline buffer of the common standard libraries, so this value
    // owns heap memory that a move can take over. The second a is a pair that both ways of
    // inserting have to drop.
    auto const pairs = parse_pairs<ValuePath, std::string>(
        grammar, {{"a", std::string(40, 'a')}, {"b.c", "bc"}, {"a", "repeat"}, {"d", ""}});
    auto const before = pairs;
    PathMap<std::string> copied;
    insert_keyed(copied, pairs);
    EXPECT_EQ(pairs, before);
    // pairs is const and its elements cannot be moved from, so a separate, non-const list is
    // handed over.
    auto handedOver = pairs;
    PathMap<std::string> moved;
    insert_keyed(moved, std::move(handedOver));
    EXPECT_EQ(printed(moved), printed(copied));
    EXPECT_EQ(printed(moved), (std::vector<std::pair<std::string, std::string>>{
                                  {"a", std::string(40, 'a')}, {"b.c", "bc"}, {"d", ""}}));
}

// A section read a few entries at a time gives the map that inserting all of its entries at once
// gives: over several batches, with repeats across them, into an empty map and into one that
// already holds some of its keys.
TEST(InsertKeyed, ASectionReadEntryByEntryFillsTheMapAsInsertingItWholeDoes) {
    lang::core::ValuePathGrammar<Iterator> const grammar;
    std::vector<std::pair<std::string, int>> texts;
    // The numbers 0 to 36 define p0 to p36, and 37 to 52 name p0 to p15 again, so a repeat comes
    // 37 entries after its first definition.
    for (int i = 0; i < 53; ++i)
        texts.emplace_back("p" + std::to_string(i % 37), i);
    auto const pairs = parse_pairs<ValuePath, int>(grammar, texts);
    using Section = vq::core::KeyedSection<PathMap<int>, ValuePath>;
    for (bool const startsFilled : {false, true}) {
        SCOPED_TRACE(startsFilled ? "into a filled map" : "into an empty map");
        PathMap<int> whole;
        PathMap<int> entryByEntry;
        if (startsFilled) {
            auto const earlier = parse_pairs<ValuePath, int>(grammar, {{"p5", -1}, {"q", -2}});
            insert_keyed(whole, earlier);
            insert_keyed(entryByEntry, earlier);
        }
        insert_keyed(whole, pairs);
        Section section;
        // Inserting at end() is how Spirit appends a parsed entry to a container attribute, so the
        // loop fills the section as a rule would. The map is not involved until hand_over.
        for (auto const& pair : pairs)
            section.insert(section.end(), pair);
        section.hand_over(entryByEntry);
        EXPECT_EQ(printed(entryByEntry), printed(whole));
        // The section has 37 different keys. In the filled map p5 is already present and keeps its
        // -1, while q is not in the section, which makes 38.
        EXPECT_EQ(entryByEntry.size(), startsFilled ? 38u : 37u);
    }
}

TEST(InsertKeyed, SubsystemKeysFromContainerPaths) {
    vq::core::ContainerPathGrammar<Iterator> const grammar;
    Entries const parsed = {{"a.b", 1}, {"", 2}, {" a . b ", 3}, {"a", 4}, {"", 5}, {"b.a", 6}};
    SubsystemMap<int> map;
    // Of the six pairs two are repeats: the third is the first one with spaces, and the fifth is
    // the empty path again. a.b and b.a have the same names in another order and remain two keys.
    insert_keyed(map, parse_pairs<ContainerPath>(grammar, parsed), SubsystemKey());
    Entries const expected = {{"a.b", 1}, {"", 2}, {"a", 4}, {"b.a", 6}};
    EXPECT_EQ(printed(map), expected);
    // The empty key is distinct from every other and found as itself.
    ASSERT_NE(map.find(SubsystemId()), map.end());
    // An empty container path is a valid key here, so it must follow the same rule as the others:
    // 2 was defined first and 5 is dropped.
    EXPECT_EQ(map.find(SubsystemId())->second, 2);
    EXPECT_EQ(map.find(SubsystemKey()(container({element(id("a")), element(id("b"))})))->second, 1);
}

TEST(InsertKeyed, WorksOnTheSystemsMaps) {
    lang::core::ValuePathGrammar<Iterator> const valueGrammar;
    vq::core::ContainerPathGrammar<Iterator> const containerGrammar;
    vq::core::ValuesV values;
    vq::core::ObservablesV observables;
    vq::core::SubsystemInstancesV instances;
    // The three lists get the same four keys, and the second a must be gone after the hand-over.
    // Their mapped values are default-constructed and could not show which entry was kept, so the
    // checks below compare the keys alone.
    for (std::string const text : {"z", "a", "m", "a"}) {
        values.insert(values.end(), {parse_key<ValuePath>(valueGrammar, text), vq::core::Value()});
        observables.insert(observables.end(),
                           {parse_key<ValuePath>(valueGrammar, text), vq::core::Observable()});
        instances.insert(instances.end(), {parse_key<ContainerPath>(containerGrammar, text),
                                           vq::core::SubsystemInstance()});
    }
    vq::core::Values valueMap;
    vq::core::Observables observableMap;
    vq::core::SubsystemInstances instanceMap;
    values.hand_over(valueMap);
    observables.hand_over(observableMap);
    instances.hand_over(instanceMap);
    std::vector<std::string> const expected = {"z", "a", "m"};
    // A generic lambda, because the three maps have different mapped types.
    auto keys = [](auto const& map) {
        std::vector<std::string> result;
        for (auto const& entry : printed(map))
            result.push_back(entry.first);
        return result;
    };
    EXPECT_EQ(keys(valueMap), expected);
    EXPECT_EQ(keys(observableMap), expected);
    EXPECT_EQ(keys(instanceMap), expected);
}

// A map shared with others, such as a grammar's empty default, is copied before the first
// insertion; the others never see it, and an empty list changes nothing.
TEST(InsertKeyed, SharedMapsAreCopiedAndLeftUnchanged) {
    lang::core::ValuePathGrammar<Iterator> const grammar;
    PathMap<int> const shared;

    PathMap<int> untouched = shared;
    insert_keyed(untouched, parse_pairs<ValuePath, int>(grammar, {}));
    // Still sharing storage is a stronger check than being empty: it shows that no copy was made
    // for nothing.
    EXPECT_TRUE(untouched.shares_storage_with(shared));

    PathMap<int> first = shared;
    insert_keyed(first, parse_pairs<ValuePath, int>(grammar, {{"a", 1}, {"b", 2}}));
    // Starts from shared after first has been filled. Had that insertion written into the common
    // storage, second would already hold a, and b would keep 2 instead of getting 3.
    PathMap<int> second = shared;
    insert_keyed(second, parse_pairs<ValuePath, int>(grammar, {{"b", 3}, {"c", 4}}));

    EXPECT_TRUE(shared.empty());
    EXPECT_FALSE(first.shares_storage_with(shared));
    EXPECT_EQ(printed(first), (Entries{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(printed(second), (Entries{{"b", 3}, {"c", 4}}));
    EXPECT_EQ(second.find(parse_key<ValuePath>(grammar, "a")), second.end());

    // A map handed in with entries keeps them; its other holder keeps the old content.
    PathMap<int> const before = first;
    // b is already defined as 2, so 5 is dropped and d alone is appended; before was taken from
    // first and must not gain it.
    insert_keyed(first, parse_pairs<ValuePath, int>(grammar, {{"b", 5}, {"d", 6}}));
    EXPECT_EQ(printed(first), (Entries{{"a", 1}, {"b", 2}, {"d", 6}}));
    EXPECT_EQ(printed(before), (Entries{{"a", 1}, {"b", 2}}));
}

// Counts the copies of a value, to see how often the entries are copied.
struct Counted {
    static int copies;
    int n = 0;
    // Implicit, so that a pair of a text and a number can be written as {"a", 1}.
    Counted(int value)
        : n(value) {}
    Counted(Counted const& other)
        : n(other.n) {
        ++copies;
    }
    // Moves leave the count alone. noexcept is a condition for std::vector to move its elements
    // when it grows; without it they would be copied and counted.
    Counted(Counted&&) noexcept = default;
    // Copy assignment is not counted either: the number stands for copy constructions.
    Counted& operator=(Counted const& other) = default;
    Counted& operator=(Counted&&) noexcept = default;
};
int Counted::copies = 0;

TEST(InsertKeyed, SharedImplementationIsCopiedOnce) {
    lang::core::ValuePathGrammar<Iterator> const grammar;
    PathMap<Counted> original;
    insert_keyed(original,
                 parse_pairs<ValuePath, Counted>(grammar, {{"a", 1}, {"b", 2}, {"c", 3}}));
    auto const pairs =
        parse_pairs<ValuePath, Counted>(grammar, {{"d", 4}, {"a", 5}, {"e", 6}, {"f", 7}});
    PathMap<Counted> copy = original;
    // Reset after the pairs and the second map exist, so that the copies made while setting up do
    // not enter the count.
    Counted::copies = 0;
    insert_keyed(copy, pairs);
    // The three entries once, then each parsed value once as it is appended.
    EXPECT_EQ(Counted::copies, 3 + 4);
    EXPECT_EQ(original.size(), 3u);
    // The three old entries plus d, e and f. The repeated a adds no entry, although its value is
    // one of the four parsed values in the count above.
    EXPECT_EQ(copy.size(), 6u);
}

// It has neither a default constructor nor an implicit conversion from a string, so the insertion
// can obtain a key only through the conversion handed to it.
struct FragileKey {
    std::string name;
    explicit FragileKey(std::string text)
        : name(std::move(text)) {}
    friend bool operator==(FragileKey const& a, FragileKey const& b) { return a.name == b.name; }
};

// A key hash that fails once when armed, as an allocation inside the index would.
struct FragileKeyHash {
    // Static, because the map holds its own hash object, which the test has no way to reach.
    static bool failNext;
    std::size_t operator()(FragileKey const& key) const {
        if (failNext) {
            // Disarmed before the throw, so that the look-ups and insertions after the failure
            // hash normally.
            failNext = false;
            throw std::bad_alloc();
        }
        return std::hash<std::string>()(key.name);
    }
};
bool FragileKeyHash::failNext = false;

TEST(InsertKeyed, FailedIndexInsertionRemovesTheAppendedEntry) {
    using Map = zvx::SequenceMap<FragileKey, int, FragileKeyHash>;
    auto const makeKey = [](std::string const& text) { return FragileKey(text); };
    using Pairs = std::vector<std::pair<std::string, int>>;
    Map map;
    insert_keyed(map, Pairs{{"a", 1}, {"b", 2}}, makeKey);
    // Armed after a and b are in, so the failure hits the insertion of c into a map that already
    // has content to protect.
    FragileKeyHash::failNext = true;
    EXPECT_THROW(insert_keyed(map, Pairs{{"c", 3}}, makeKey), std::bad_alloc);
    // Were the entry for c left behind, the map would have three entries, one of which no look-up
    // could find.
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.back().first.name, "b");
    EXPECT_EQ(map.find(FragileKey("c")), map.end());
    // The index still agrees with the entries.
    insert_keyed(map, Pairs{{"c", 4}, {"b", 5}}, makeKey);
    ASSERT_EQ(map.size(), 3u);
    // 4 and not 3: the failed attempt must not count as a first definition of c.
    EXPECT_EQ(map.find(FragileKey("c"))->second, 4);
    EXPECT_EQ(map.find(FragileKey("b"))->second, 2);
}

// A blow-up guard for the one look-up per entry: 100,000 entries, a tenth of them repeats.
TEST(InsertKeyed, LargeSectionWithRepeats) {
    std::vector<std::pair<ValuePath, int>> pairs;
    std::size_t const count = 100000;
    for (std::size_t i = 0; i < count; ++i) {
        // Numbers ending in 9 reuse the key five places back: 19 becomes v14, which pair 14 has
        // already defined. That gives 10,000 repeats and leaves 90,000 entries.
        std::size_t const key = i % 10 == 9 ? i - 5 : i;
        pairs.emplace_back(value({element(id("c"))}, tail(id("v" + std::to_string(key)))),
                           static_cast<int>(i));
    }
    PathMap<int> map;
    insert_keyed(map, pairs);
    ASSERT_EQ(map.size(), count - count / 10);
    // position counts the entries of the map while i counts the pairs. Skipping the repeats keeps
    // them in step: pair 10 is entry 9, because pair 9 was dropped.
    std::size_t position = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 10 == 9)
            continue;
        auto const& entry = *(map.begin() + position++);
        ASSERT_EQ(entry.second, static_cast<int>(i));
    }
}

// A keyed section parsed through a grammar: the entries convert while they parse, and only a
// whole block reaches the map.
struct Positive {
    unsigned long n = 0;
};
// No test calls this directly; the parse does, where a number becomes a Positive. Zero throws
// instead of failing to match, since a mere mismatch would let the repetition in the block end
// quietly before it.
void transform(Positive& target, unsigned long const& parsed) {
    if (parsed == 0)
        throw zvx::MessageException("test:NotPositive", "zero is not positive");
    target.n = parsed;
}

using PositiveMap = PathMap<Positive>;
using PositivePairs = std::vector<std::pair<ValuePath, Positive>>;
using PositiveInstances = SubsystemMap<Positive>;
using PositiveInstancePairs = std::vector<std::pair<ContainerPath, Positive>>;

// Takes the complete list of a block, so a block that fails to match halfway has inserted nothing.
void transform(PositiveMap& target, PositivePairs const& parsed) {
    insert_keyed(target, parsed);
}
void transform(PositiveInstances& target, PositiveInstancePairs const& parsed) {
    insert_keyed(target, parsed, SubsystemKey());
}

// A Spirit rule refers to the rules in its definition by reference, so they live together as
// members. A copied fixture would have rules that still refer to the original, which is why the
// tests build their own in place.
struct SectionFixture {
    SectionFixture() {
        namespace qi = boost::spirit::qi;
        number = qi::ulong_;
        // Assigning a rule to one with another attribute type is what brings in a transform:
        // number to Positive here, and list of pairs to map in section and instances.
        positive = number;
        // A path followed by a number fills a std::pair, which Spirit can treat as a sequence only
        // because the Fusion header for std::pair is included.
        entries = '{' >> *(valuePaths.mValuePath >> positive) >> '}';
        section = entries;
        // The angle brackets mark where a path stands, since a container path may be empty and
        // would otherwise leave no trace in the text.
        instanceEntries = '{' >> *('<' >> containerPaths.mContainerPath >> '>' >> positive) >> '}';
        instances = instanceEntries;
    }

    lang::core::ValuePathGrammar<Iterator> valuePaths;
    vq::core::ContainerPathGrammar<Iterator> containerPaths;
    lang::core::RuleBase<unsigned long()> number;
    lang::core::RuleBase<Positive()> positive;
    lang::core::RuleBase<PositivePairs()> entries;
    lang::core::RuleBase<PositiveMap()> section;
    lang::core::RuleBase<PositiveInstancePairs()> instanceEntries;
    lang::core::RuleBase<PositiveInstances()> instances;
};

// Positive has no equality operator, so maps are compared by the plain numbers inside.
template <class Map>
std::vector<std::pair<std::string, unsigned long>> numbers(Map const& map) {
    std::vector<std::pair<std::string, unsigned long>> result;
    for (auto const& entry : printed(map))
        result.emplace_back(entry.first, entry.second.n);
    return result;
}

TEST(KeyedSection, ParsedBlockIsInsertedIntoTheMapHandedIn) {
    SectionFixture const fixture;
    PositiveMap const shared;
    PositiveMap map = shared;
    ASSERT_TRUE(parse_whole(fixture.section, "{ a 1\n b 2 a 3 }", map));
    EXPECT_EQ(numbers(map),
              (std::vector<std::pair<std::string, unsigned long>>{{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(shared.empty());

    PositiveMap empty = shared;
    ASSERT_TRUE(parse_whole(fixture.section, "{}", empty));
    EXPECT_TRUE(empty.shares_storage_with(shared));
}

TEST(KeyedSection, IncompleteBlockChangesNoMap) {
    SectionFixture const fixture;
    // The first text lacks the number after b, the second the closing brace, and the third has a
    // comma the grammar does not know. In all three a 1 has already been read when the block
    // fails.
    for (std::string const text : {"{ a 1 b }", "{ a 1 b 2", "{ a 1, b 2 }"}) {
        SCOPED_TRACE(text);
        PositiveMap const shared;
        PositiveMap map = shared;
        EXPECT_FALSE(parse_whole(fixture.section, text, map));
        EXPECT_TRUE(map.shares_storage_with(shared));
        EXPECT_TRUE(map.empty());
    }
}

TEST(KeyedSection, LaterDuplicateIsConvertedBeforeItIsDropped) {
    SectionFixture const fixture;
    PositiveMap map;
    // The second a would be dropped as a repeat, but its 0 is converted while the text is read,
    // before repeats are looked for. The exception also keeps a 1 out of the map.
    EXPECT_THROW(parse_prefix(fixture.section, "{ a 1 a 0 }", map), zvx::MessageException);
    EXPECT_TRUE(map.empty());
}

TEST(KeyedSection, SubsystemKeysIncludingTheEmptyOne) {
    SectionFixture const fixture;
    PositiveInstances map;
    // <> and < > are both the empty path, so 4 is dropped in favour of 2, and < a . b > repeats
    // <a.b>.
    ASSERT_TRUE(
        parse_whole(fixture.instances, "{ <a.b> 1 <> 2 < a . b > 3 < > 4 <a> 5 <b.a> 6 }", map));
    EXPECT_EQ(numbers(map), (std::vector<std::pair<std::string, unsigned long>>{
                                {"a.b", 1}, {"", 2}, {"a", 5}, {"b.a", 6}}));
}

} // namespace

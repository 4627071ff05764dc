/*
 * Notes keyed by identifier paths are filtered by a prefix. A note is kept when its path is the
 * prefix plus exactly one identifier, and that identifier becomes its key. The results are
 * flattened to key=text strings, so content and order are compared at once.
 */
#include <vq/system/parse/NotesFilter.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

zvx::VxId id(std::string const& text) {
    return zvx::detail::VxIdCheck()(text.data(), text.size());
}

template <class Path>
Path path(std::vector<std::string> const& ids) {
    zvx::SharedVector<zvx::VxId> list;
    for (std::string const& text : ids)
        list.push_back(id(text));
    return Path(list);
}

vq::core::TestBundleNote note(std::vector<std::string> const& ids, std::u16string const& text) {
    return {path<zvx::BasicVxIdPath<1>>(ids), lang::core::QuotedString(text)};
}

std::vector<std::string> keys_and_texts(vq::core::TestNotes const& notes) {
    std::vector<std::string> out;
    // Narrows each UTF-16 unit to char, which is enough for the digits used as texts here.
    for (auto const& [key, text] : notes)
        out.push_back(key.str() + "=" + std::string(text.str().begin(), text.str().end()));
    return out;
}

// For prefix a, the note at a itself is too short and a.x.z is too long, which leaves x, y and x
// again: a repeated key is kept. An empty prefix selects the one-identifier paths a and c.
TEST(NotesFilter, KeepsTheNotesOneIdentifierBelowThePrefixInOrder) {
    vq::core::TestBundleNotes const notes = {
        note({"a", "x"}, u"1"), note({"a"}, u"2"),      note({"a", "x", "z"}, u"3"),
        note({"b", "x"}, u"4"), note({"a", "y"}, u"5"), note({"a", "x"}, u"6"),
        note({"c"}, u"7")};
    using Prefix = zvx::BasicVxIdPath<0>;
    EXPECT_EQ(keys_and_texts(vq::core::filter(notes, path<Prefix>({"a"}))),
              (std::vector<std::string>{"x=1", "y=5", "x=6"}));
    EXPECT_EQ(keys_and_texts(vq::core::filter(notes, Prefix())),
              (std::vector<std::string>{"a=2", "c=7"}));
    EXPECT_EQ(keys_and_texts(vq::core::filter(notes, path<Prefix>({"a", "x"}))),
              (std::vector<std::string>{"z=3"}));
    EXPECT_TRUE(vq::core::filter(notes, path<Prefix>({"q"})).empty());
    EXPECT_TRUE(vq::core::filter({}, Prefix()).empty());
}

} // namespace

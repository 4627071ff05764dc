#pragma once

#include <vq/expr/parse/impl/Terminals.hpp>

#include <boost/phoenix/object/construct.hpp>
#include <boost/phoenix/operator.hpp>

namespace vq {
namespace parse {

// Defines the rules of a test collection, the same for either kind of entry: a note is a key,
// "=" and a quoted text; an entry is any number of notes, then the body; every entry, the last
// one included, ends with "---".
template <class NoteRule, class NotesRule, class EntryRule, class EntriesRule, class KeyRule,
          class TextRule, class BodyRule>
void define_test_entries(NoteRule& note, NotesRule& notes, EntryRule& entry, EntriesRule& entries,
                         KeyRule const& key, TextRule const& text, BodyRule const& body) {
    using namespace terminals;
    using boost::phoenix::construct;
    using Note = typename NoteRule::attr_type;
    using Entry = typename EntryRule::attr_type;

    note = (key >> '=' >> text)[_val = construct<Note>(_1, _2)];
    notes = *note;
    entry = (notes >> body)[_val = construct<Entry>(_1, _2)];
    entries = *(entry >> "---");
}

} // namespace parse
} // namespace vq

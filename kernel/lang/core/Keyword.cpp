/*
 * Turns a keyword id into its text through a table indexed by the id.
 */
#include <lang/core/Keyword.hpp>

#include <stdexcept>

namespace lang {
namespace core {

std::string literal_keyword(keyword::Id const& id) {
    // An entry's position is its id, so the nullptr entries must stay to hold the gaps: "cat" is
    // at 6 only because the unnamed id 5 has an entry before it.
    static char const* const texts[keyword::count] = {
        "array",
        "tuple",
        "zeros",
        "colon",
        "eye",
        nullptr,
        "cat",
        "reshape",
        "repmat",
        "cast",
        "to_array",
        "join",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        "der",
        "dot",
        "time",
        "delay",
        "fill",
        nullptr,
        nullptr,
        "assert",
        "integ",
        nullptr,
        "start_time",
        "tf",
        "noevent",
        "no_implicit_asserts",
        nullptr,
        "chart_transition",
        "edge",
        "last",
        "$initial",
        "update",
        "sample",
        "timerep",
    };
    // An enum can carry a value outside its enumerators, so the range is checked before the table
    // is read.
    if (id < 0 || id >= keyword::count)
        throw std::out_of_range("lang::core::literal_keyword: no keyword " + std::to_string(id));
    char const* text = texts[id];
    // A std::string must not be made from a null pointer; id 5 becomes "reserved_5".
    return text ? std::string(text) : "reserved_" + std::to_string(static_cast<int>(id));
}

} // namespace core
} // namespace lang

#pragma once

#include <ostream>
#include <sstream>

namespace lang {
namespace core {

// Writes write_item(out, i) for each i of [first, last), with the separator between items.
template <class It, class WriteItem>
void write_joined(std::ostream& out, It first, It last, char const* separator,
                  WriteItem write_item) {
    for (It it = first; it != last; ++it) {
        if (it != first)
            out << separator;
        write_item(out, *it);
    }
}

// Writes through write(stream, value) into a fresh stream and then to out: the caller's flags
// (base, sign, precision) do not change the text, and a writer that throws writes nothing.
template <class T, class Write>
std::ostream& write_whole(std::ostream& out, T const& value, Write write) {
    std::ostringstream text;
    write(text, value);
    return out << text.str();
}

} // namespace core
} // namespace lang

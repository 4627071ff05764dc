#pragma once

#include <boost/lexical_cast.hpp>
#include <boost/spirit/include/qi_symbols.hpp>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vq {
namespace parse {

// Streams a value through a printer of the form output(stream, value, indent).
template <class E>
struct OutputPrinted {
    E value;
    friend std::ostream& operator<<(std::ostream& out, OutputPrinted const& printed) {
        return output(out, printed.value, 0);
    }
};

// Files value under text unless the text is empty or already filed: the earlier value keeps a
// text that two values share.
template <class E>
void add_keyword(boost::spirit::qi::symbols<char, E>& table, std::string const& text, E value) {
    if (!text.empty() && !table.find(text))
        table.add(text, value);
}

// The printed text of a value, through its operator<<.
template <class E>
std::string printed_text(E const& value) {
    return boost::lexical_cast<std::string>(value);
}

// The printed text of a value, through its output().
template <class E>
std::string output_text(E const& value) {
    return boost::lexical_cast<std::string>(OutputPrinted<E>{value});
}

// Fills a table with the values in their order, each under the text that text_of prints.
template <class E, class Values, class TextOf>
void fill_table(boost::spirit::qi::symbols<char, E>& table, Values const& values, TextOf text_of) {
    for (E const& value : values)
        add_keyword(table, text_of(value), value);
}

// The values 0 to count - 1 of E.
template <class E>
std::vector<E> first_values(int count) {
    std::vector<E> values;
    for (int i = 0; i < count; ++i)
        values.push_back(static_cast<E>(i));
    return values;
}

// Fills a table with the values 0 to count - 1 of E, each under the text its operator<< prints.
template <class E>
void fill_printed(boost::spirit::qi::symbols<char, E>& table, int count) {
    fill_table(table, first_values<E>(count), printed_text<E>);
}

// Fills a table with the values 0 to count - 1 of E, each under the text its output() prints.
template <class E>
void fill_output(boost::spirit::qi::symbols<char, E>& table, int count) {
    fill_table(table, first_values<E>(count), output_text<E>);
}

// The bytes that can begin keyword texts or a table's entries, as a character-set definition.
class FirstBytes {
public:
    // The first byte of text; a keyword of no bytes could begin anywhere, so it is refused.
    std::string of(std::string const& text) const {
        if (text.empty())
            throw std::logic_error("a keyword text is empty");
        return text.substr(0, 1);
    }
    template <class E>
    std::string of(boost::spirit::qi::symbols<char, E> const& table) const {
        std::string bytes;
        table.for_each([&](std::string const& text, E const&) { bytes += of(text); });
        return bytes;
    }
    // A set definition of the bytes, each once; a '-' goes first, where it is no range.
    static std::string definition(std::string const& bytes) {
        std::string set;
        for (char const byte : bytes)
            if (set.find(byte) == std::string::npos)
                set.insert(byte == '-' ? set.begin() : set.end(), byte);
        return set;
    }
};

} // namespace parse
} // namespace vq

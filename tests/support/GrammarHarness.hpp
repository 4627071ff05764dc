#pragma once

// Runs one rule of a grammar over a text, for tests of single grammars, in a parse session of its
// own as the entry points do.

#include <vq/expr/parse/impl/ParseSession.hpp>
#include <vq/expr/parse/impl/Rule.hpp>

#include <boost/spirit/include/qi_parse.hpp>

#include <string>

namespace vq {
namespace testing {

struct PartialParse {
    bool matched = false;
    std::string rest; // the text after the match and the whitespace that follows it
};

// Parses a prefix of text with rule; reports whether it matched and what is left.
template <class Rule, class Attribute>
PartialParse parse_prefix(Rule const& rule, std::string const& text, Attribute& attribute) {
    parse::ParseSession session;
    parse::Iterator first = text.begin();
    bool const matched =
        boost::spirit::qi::phrase_parse(first, text.end(), rule, parse::Skipper(), attribute);
    return {matched, std::string(first, text.end())};
}

// Whether rule matches the whole text (trailing whitespace allowed).
template <class Rule, class Attribute>
bool parse_whole(Rule const& rule, std::string const& text, Attribute& attribute) {
    PartialParse const result = parse_prefix(rule, text, attribute);
    return result.matched && result.rest.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

} // namespace testing
} // namespace vq

#pragma once

#include <vq/expr/parse/impl/ParseSession.hpp>
#include <vq/expr/parse/impl/Rule.hpp>

#include <lang/core/SyntaxError.hpp>

#include <boost/spirit/include/qi_parse.hpp>

#include <string>

namespace vq {
namespace parse {

// Parses the whole text with a grammar's start rule into a new target (result, as the caller
// prepared it) and, only when all of the text but trailing whitespace was read, exchanges it with
// target. Otherwise throws lang::core::SyntaxError with the whole text
// (lang::core::NestingTooDeep for a text nested past the limit); exceptions of conversions pass
// unchanged. Either way target is left as it was.
template <class Grammar, class Target>
void parse_text(Grammar const& grammar, std::string const& text, Target& target,
                Target result = Target()) {
    ParseSession session;
    Iterator first = text.begin();
    bool matched = false;
    try {
        matched = boost::spirit::qi::phrase_parse(first, text.end(), grammar, Skipper(),
                                                  boost::spirit::qi::skip_flag::postskip, result);
    } catch (NestingLimitReached const&) {
        throw lang::core::NestingTooDeep(text, kMaxNesting);
    }
    if (!matched || first != text.end())
        throw lang::core::SyntaxError(text);
    using std::swap;
    swap(result, target);
}

} // namespace parse
} // namespace vq

#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <lang/core/QuotedString.hpp>

#include <string>

namespace lang {
namespace core {

// Restores the escapes the scan removed and decodes the text.
void transform(QuotedString& target, std::string const& parsed);

} // namespace core
} // namespace lang

namespace vq {
namespace core {

// A text between double quotes, in which a backslash followed by a double quote stands for a
// double quote.
template <class Iterator>
struct QuotedStringGrammar
    : boost::spirit::qi::grammar<Iterator, lang::core::QuotedString(), parse::Skipper> {
    QuotedStringGrammar();

    lang::core::RuleBase<std::string()> mQuotedText;
    lang::core::RuleBase<lang::core::QuotedString()> mQuotedString;
};

extern template struct QuotedStringGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <lang/core/Scalar.hpp>

#include <boost/spirit/include/qi_symbols.hpp>

#include <string>

namespace lang {
namespace core {

// The optional sign and the digits; a value outside the 32-bit range throws ConstantError.
void transform(Scalar<int>& target, std::string const& parsed);
// The digits before the "i", which the grammar only accepts when they fit 64 bits.
void transform(Scalar<unsigned long>& target, std::string const& parsed);

// One scalar literal as a single lexeme: an index (3i), an integer (-3), a real (2.5, 1e3, nan)
// or a boolean, tried in that order; a word character right after the scalar refuses it.
template <class Iterator>
struct ScalarConstantGrammar
    : boost::spirit::qi::grammar<Iterator, ScalarConstant(), vq::parse::Skipper> {
    ScalarConstantGrammar();

    // The bytes a scalar can begin with.
    std::string first_bytes() const;

    // The rules used only inside the lexeme of the whole scalar: Spirit runs no rule declared
    // with a skipper inside a lexeme, so these have none.
    template <class T>
    using LexemeRule = boost::spirit::qi::rule<Iterator, T()>;

    boost::spirit::qi::symbols<char, Scalar<bool>> mBooleanTable;
    LexemeRule<Scalar<double>> mDouble;
    LexemeRule<std::string> mIntText;
    LexemeRule<Scalar<int>> mInt;
    LexemeRule<std::string> mIndexText;
    LexemeRule<Scalar<unsigned long>> mIndex;
    RuleBase<ScalarConstant()> mScalarConstant;
};

extern template struct ScalarConstantGrammar<vq::parse::Iterator>;

} // namespace core
} // namespace lang

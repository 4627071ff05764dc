#pragma once

#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/RealParser.hpp>
#include <vq/expr/parse/impl/ScalarConstantGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace lang {
namespace core {

template <class Iterator>
ScalarConstantGrammar<Iterator>::ScalarConstantGrammar()
    : ScalarConstantGrammar::base_type(mScalarConstant) {
    using namespace vq::parse::terminals;
    vq::parse::add_keyword(mBooleanTable, "true", Scalar<bool>(true));
    vq::parse::add_keyword(mBooleanTable, "false", Scalar<bool>(false));

    mDouble = real;
    mIntText = -(char_('-') | char_('+')) >> +digit >> !lit('.') >> !lit('e') >> !lit('E');
    mInt = mIntText;
    // The look-ahead refuses digits beyond 64 bits, which the unsigned parser does not read.
    mIndexText = &(ulong_ >> 'i') >> +digit >> 'i';
    mIndex = mIndexText;
    mScalarConstant = lexeme[(mIndex | mInt | mDouble | mBooleanTable) >> !(alnum | '_')];
}

// An index or an integer begins with a sign or a digit, as a real can.
template <class Iterator>
std::string ScalarConstantGrammar<Iterator>::first_bytes() const {
    return vq::parse::kRealFirstBytes + vq::parse::FirstBytes().of(mBooleanTable);
}

} // namespace core
} // namespace lang

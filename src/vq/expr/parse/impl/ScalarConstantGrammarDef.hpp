#pragma once

#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/RealParser.hpp>
#include <vq/expr/parse/impl/ScalarConstantGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

#include <boost/proto/deep_copy.hpp>

namespace lang {
namespace core {

template <class Iterator>
ScalarConstantGrammar<Iterator>::ScalarConstantGrammar()
    : ScalarConstantGrammar::base_type(mScalarConstant) {
    using namespace vq::parse::terminals;
    vq::parse::add_keyword(mBooleanTable, "true", Scalar<bool>(true));
    vq::parse::add_keyword(mBooleanTable, "false", Scalar<bool>(false));

    // The bytes that may not follow a scalar: ASCII letters, digits and "_".
    auto const wordByte = boost::proto::deep_copy(alnum | '_');

    mDouble = real;
    // The integer tests for a word byte itself, before its conversion refuses a value beyond 32
    // bits: digits followed by a word byte are no literal, so no out-of-range one either. A point,
    // or an exponent letter (a word byte), sends the digits on to the real kind.
    mIntText = -(char_('-') | char_('+')) >> +digit >> !lit('.') >> !wordByte;
    mInt = mIntText;
    // The look-ahead refuses digits beyond 64 bits, which the unsigned parser does not read.
    mIndexText = &(ulong_ >> 'i') >> +digit >> 'i';
    mIndex = mIndexText;
    mScalarConstant = lexeme[(mIndex | mInt | mDouble | mBooleanTable) >> !wordByte];
}

// An index or an integer begins with a sign or a digit, as a real can.
template <class Iterator>
std::string ScalarConstantGrammar<Iterator>::first_bytes() const {
    return vq::parse::kRealFirstBytes + vq::parse::FirstBytes().of(mBooleanTable);
}

} // namespace core
} // namespace lang

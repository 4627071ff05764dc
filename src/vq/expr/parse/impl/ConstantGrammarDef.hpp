#pragma once

#include <vq/expr/parse/impl/ConstantGrammar.hpp>
#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/ParseMemo.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

#include <lang/core/Keyword.hpp>

namespace vq {
namespace core {

template <class Iterator>
ConstantGrammar<Iterator>::ConstantGrammar()
    : ConstantGrammar::base_type(mConstant) {
    using namespace parse::terminals;
    using lang::core::literal_keyword;
    namespace keyword = lang::core::keyword;

    auto const& scalar = mScalarConstantGrammar.mScalarConstant;
    mRow = scalar % ',';
    // The rows include the brackets, so that they are concatenated, which may throw, only once
    // the whole matrix has matched.
    mMatrixV = '[' >> (mRow % ';') >> ']';
    mMatrix = mMatrixV;
    // A nested list appends its matrices to the same flat list.
    mConstantList = mMatrix | ('[' >> (mConstantList % ',') >> ']');
    mTupleElements = '{' >> (mConstant % ',' | eps) >> '}';
    mTuple = mTupleElements;
    mDims = ulong_ % ',';
    mTypedArrayV = lit(literal_keyword(keyword::Zeros)) >> '<' >> mGroundTypeGrammar.mTypeId >>
                   ',' >> mDims >> '>';
    mTypedArray = mTypedArrayV;
    mConstant = scalar | mConstantList | mTypedArray | mTuple;
    // Nested brackets and braces are tried as constants at every level of an enclosing
    // expression; remembering the outcome per position keeps that linear.
    parse::limit_nesting(mConstant);
    parse::limit_nesting(mConstantList);
    parse::remember(mConstant, parse::opens_bracket_or_brace);
    parse::remember<parse::Remember::Failures>(mConstantList, parse::opens_bracket_or_brace);
}

template <class Iterator>
std::string ConstantGrammar<Iterator>::first_bytes() const {
    std::string const keyword = lang::core::literal_keyword(lang::core::keyword::Zeros);
    return parse::FirstBytes::definition(mScalarConstantGrammar.first_bytes() + "[{" +
                                         parse::FirstBytes().of(keyword));
}

} // namespace core
} // namespace vq

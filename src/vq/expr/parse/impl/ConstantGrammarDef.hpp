#pragma once

#include <vq/expr/parse/impl/ConstantGrammar.hpp>
#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/SessionParsers.hpp>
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
    mMatrixV = '[' >> parse::nesting_counted(mRow % ';') >> ']';
    mMatrix = mMatrixV;
    // A nested list appends its matrices to the same flat list.
    mConstantList = parse::memoized<parse::Remember::Failures>(
        mMatrix | ('[' >> parse::nesting_counted(mConstantList % ',') >> ']'),
        parse::opens_bracket);
    mTupleElements = '{' >> parse::nesting_counted(mConstant % ',' | eps) >> '}';
    mTuple = mTupleElements;
    mDims = ulong_ % ',';
    mTypedArrayV = lit(literal_keyword(keyword::Zeros)) >> '<' >> mGroundTypeGrammar.mTypeId >>
                   ',' >> mDims >> '>';
    mTypedArray = mTypedArrayV;
    // Nested brackets and braces are tried as constants at every level of an enclosing
    // expression; remembering the outcome per position keeps that linear.
    mConstant = parse::memoized(scalar | mConstantList | mTypedArray | mTuple,
                                parse::opens_bracket_or_brace);
}

template <class Iterator>
std::string ConstantGrammar<Iterator>::first_bytes() const {
    std::string const keyword = lang::core::literal_keyword(lang::core::keyword::Zeros);
    return parse::FirstBytes::definition(mScalarConstantGrammar.first_bytes() + "[{" +
                                         parse::FirstBytes().of(keyword));
}

} // namespace core
} // namespace vq

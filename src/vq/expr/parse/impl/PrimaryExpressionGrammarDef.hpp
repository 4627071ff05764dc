#pragma once

#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/PrimaryExpressionGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

#include <lang/core/Keyword.hpp>

namespace vq {
namespace core {

template <class Iterator>
PrimaryExpressionGrammar<Iterator>::PrimaryExpressionGrammar(ExpressionGrammar<Iterator>& parent)
    : PrimaryExpressionGrammar::base_type(mPrimaryExpression)
    , mParent(parent) {
    using namespace parse::terminals;
    using lang::core::literal_keyword;
    namespace keyword = lang::core::keyword;

    parse::fill_printed(mOpTable, lang::core::op::count);
    parse::fill_printed(mAccumTable, lang::core::accum::count);
    parse::fill_printed(mExtremaTable, lang::core::extrema::count);
    parse::fill_printed(mVariabilityTable, variability::count);
    parse::fill_printed(mFpTypeTable, kFpTypeCount);

    auto const& expression = mParent.mExpression;

    mExpressionList = expression % ',';
    mOptionalExpressionList = mExpressionList | eps;
    mValuePathList = mValuePathGrammar.mValuePath % ',';
    mOptionalValuePathList = mValuePathList | eps;
    mSizeList = ulong_ % ',';

    mTime = '$' >> lit(literal_keyword(keyword::Time));
    mStartTime = '$' >> lit(literal_keyword(keyword::StartTime));
    mInitialEvent = eps >> lit(literal_keyword(keyword::Initial));
    mParenthesized = '(' >> expression >> ')';

    mPrimaryExpression = mColon | mEye | mUniformArray | mConcatenate | mJoin | mReshape |
                         mRepmat | mConversion | mDer | mDot | mTime | mStartTime | mToArray |
                         mOp | mAccum | mExtrema | mInteg | mDelay | mTransferFunction | mEdge |
                         mLast | mInitialEvent | mUpdate | mSample | mFunctionCall | mAssertion |
                         mValuePathGrammar.mValuePath |
                         mSubsystemValuePathGrammar.mSubsystemValuePath | mPathCall |
                         mParenthesized;
    mPrimaryExpression.name("mPrimaryExpression");
}

} // namespace core
} // namespace vq

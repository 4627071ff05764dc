#pragma once

#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/PrimaryExpressionGrammar.hpp>
#include <vq/expr/parse/impl/RealParser.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

#include <lang/core/Keyword.hpp>

namespace vq {
namespace core {

template <class Iterator>
PrimaryExpressionGrammar<Iterator>::PrimaryExpressionGrammar(ExpressionGrammar<Iterator>& parent)
    : PrimaryExpressionGrammar::base_type(mPrimaryExpression)
    , mParent(parent)
    , mAssertsGrammar(parent) {
    using namespace parse::terminals;
    using lang::core::literal_keyword;
    namespace keyword = lang::core::keyword;

    parse::fill_printed(mOpTable, lang::core::op::count);
    parse::fill_printed(mAccumTable, lang::core::accum::count);
    parse::fill_printed(mExtremaTable, lang::core::extrema::count);
    parse::fill_printed(mVariabilityTable, variability::count);
    parse::fill_printed(mFpTypeTable, kFpTypeCount);

    auto const& expression = mParent.mExpression;
    auto const& valuePath = mValuePathGrammar.mValuePath;
    auto const& subsystemValuePath = mSubsystemValuePathGrammar.mSubsystemValuePath;
    auto const& typeId = mGroundTypeGrammar.mTypeId;

    mExpressionList = expression % ',';
    mOptionalExpressionList = mExpressionList | eps;
    mValuePathList = valuePath % ',';
    mOptionalValuePathList = mValuePathList | eps;
    mSizeList = ulong_ % ',';

    // Each keyword is asked for just before the one rule that uses it.
    mColonV = lit(literal_keyword(keyword::Colon)) >> '<' >> mSizeList >> '>';
    mColon = mColonV;
    mConcatenateV =
        lit(literal_keyword(keyword::Cat)) >> '<' >> ulong_ >> '>' >> '(' >> mExpressionList >> ')';
    mConcatenate = mConcatenateV;
    mJoinV = ('{' >> mExpressionList >> '}') |
             (lit(literal_keyword(keyword::Join)) >> '(' >> mExpressionList >> ')');
    mJoin = mJoinV;
    mEyeV = lit(literal_keyword(keyword::Eye)) >> '<' >> typeId >> ',' >> mSizeList >> '>';
    mEye = mEyeV;
    mUniformArrayV = lit(literal_keyword(keyword::Fill)) >> '<' >>
                     mScalarConstantGrammar.mScalarConstant >> ',' >> mSizeList >> '>';
    mUniformArray = mUniformArrayV;
    mReshapeV = lit(literal_keyword(keyword::Reshape)) >> '<' >> mSizeList >> '>' >> '(' >>
                expression >> ')';
    mReshape = mReshapeV;
    mRepmatV = lit(literal_keyword(keyword::Repmat)) >> '<' >> mSizeList >> '>' >> '(' >>
               expression >> ')';
    mRepmat = mRepmatV;
    mConversionV =
        lit(literal_keyword(keyword::Cast)) >> '<' >> typeId >> '>' >> '(' >> expression >> ')';
    mConversion = mConversionV;
    mDerV = lit(literal_keyword(keyword::Der)) >> '<' >> ulong_ >> '>' >> '(' >> expression >> ')';
    mDer = mDerV;
    mDotV = lit(literal_keyword(keyword::Dot)) >> '<' >> (valuePath | subsystemValuePath) >> ',' >>
            ulong_ >> '>';
    mDot = mDotV;
    mTime = '$' >> lit(literal_keyword(keyword::Time));
    mStartTime = '$' >> lit(literal_keyword(keyword::StartTime));
    mToArray = ('[' >> expression >> ']') |
               (lit(literal_keyword(keyword::ToArray)) >> '(' >> expression >> ')');

    mOpV = mOpTable >> '(' >> mExpressionList >> ')';
    mOp = mOpV;
    mAccumV = mAccumTable >> '<' >> ulong_ >> '>' >> '(' >> expression >> ')';
    mAccum = mAccumV;
    mExtremaV = mExtremaTable >> '<' >> ulong_ >> '>' >> '(' >> expression >> ')';
    mExtrema = mExtremaV;
    mFunctionV = lit('@') >> '(' >> mOptionalValuePathList >> ')' >> '(' >> expression >> ')' >>
                 '{' >> mOptionalExpressionList >> '}';
    mFunction = mFunctionV;
    mFunctionCallV = mFunction >> '(' >> mOptionalExpressionList >> ')';
    mFunctionCall = mFunctionCallV;
    mPathCallV = lit('@') >> mVxIdPathGrammar.mVxIdPath >> '(' >> mOptionalExpressionList >> ')';
    mPathCall = mPathCallV;

    mAssertionV = lit(literal_keyword(keyword::Assert)) >> expression >> mAssertsGrammar.mAssert;
    mAssertion = mAssertionV;
    mIntegV = lit(literal_keyword(keyword::Integ)) >> '(' >> (expression % ',') >> ')';
    mInteg = mIntegV;
    mDelayV = lit(literal_keyword(keyword::Delay)) >> '(' >> (expression % ',') >> ')';
    mDelay = mDelayV;
    mTransferFunctionV = lit(literal_keyword(keyword::Tf)) >> '<' >> valuePath >> ',' >>
                         mFunction >> ',' >> mFunction >> '>' >> '(' >> expression >> ')';
    mTransferFunction = mTransferFunctionV;

    mNoEvent = eps >> lit(literal_keyword(keyword::NoEvent));
    mTimerep = eps >> lit(literal_keyword(keyword::Timerep));
    mOriginsV = '<' >> +(mOriginGrammar.mOrigin % ',') >> '>';
    mOrigins = mOriginsV;
    mRequireVariabilityV = lit("require") >> '<' >> mVariabilityTable >> '>';
    mRequireVariability = mRequireVariabilityV;
    mChartTransition = eps >> lit(literal_keyword(keyword::ChartTransition));
    mNoImplicitAssertsV =
        lit(literal_keyword(keyword::NoImplicitAsserts)) >> '<' >> mFpTypeTable >> '>';
    mNoImplicitAsserts = mNoImplicitAssertsV;
    mTagDataV = mNoEvent | mTimerep | mOriginGrammar.mOrigin | mOrigins | mRequireVariability |
                mChartTransition | mNoImplicitAsserts;
    mTagData = mTagDataV;
    mParenthesizedV = '(' >> expression >> ((lit(")$[") >> mTagData >> ']') | ')');
    mParenthesized = mParenthesizedV;

    mEdgeV = lit(literal_keyword(keyword::Edge)) >> '(' >> expression >> ')';
    mEdge = mEdgeV;
    mLastV = lit(literal_keyword(keyword::Last)) >> '(' >> expression >> ')';
    mLast = mLastV;
    mInitialEvent = eps >> lit(literal_keyword(keyword::Initial));
    mUpdateV = lit(literal_keyword(keyword::Update)) >> '<' >> mFunction >> '>' >> '(' >>
               expression >> ',' >> expression >> ')';
    mUpdate = mUpdateV;
    mSamplePeriodV = real;
    mSamplePeriod = mSamplePeriodV;
    mSampleV = lit(literal_keyword(keyword::Sample)) >> '(' >> mSamplePeriod >> ',' >> real >> ')';
    mSample = mSampleV;

    mPrimaryExpression = mConstantGrammar.mConstant | mColon | mEye | mUniformArray | mConcatenate |
                         mJoin | mReshape | mRepmat | mConversion | mDer | mDot | mTime |
                         mStartTime | mToArray | mOp | mAccum | mExtrema | mInteg | mDelay |
                         mTransferFunction | mEdge | mLast | mInitialEvent | mUpdate | mSample |
                         mFunctionCall | mAssertion | valuePath | subsystemValuePath | mPathCall |
                         mParenthesized;
    mPrimaryExpression.name("mPrimaryExpression");
}

} // namespace core
} // namespace vq

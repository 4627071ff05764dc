#pragma once

#include <vq/expr/parse/impl/KeywordTable.hpp>
#include <vq/expr/parse/impl/ParseSession.hpp>
#include <vq/expr/parse/impl/PrimaryExpressionGrammar.hpp>
#include <vq/expr/parse/impl/RealParser.hpp>
#include <vq/expr/parse/impl/SessionParsers.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

#include <lang/core/Keyword.hpp>

#include <boost/phoenix/bind/bind_function.hpp>
#include <boost/phoenix/operator.hpp>

#include <map>
#include <string>

namespace vq {
namespace core {

template <class Iterator>
PrimaryExpressionGrammar<Iterator>::PrimaryExpressionGrammar(ExpressionGrammar<Iterator>& parent)
    : PrimaryExpressionGrammar::base_type(mPrimaryExpression)
    , mParent(parent)
    , mAssertsGrammar(parent) {
    using namespace parse::terminals;
    namespace keyword = lang::core::keyword;

    // Each keyword is asked from the kernel once, where its rule is defined; the texts are kept
    // for the choice below, which tests the first byte of each keyword form before trying it.
    std::map<keyword::Id, std::string> keywords;
    auto const keywordText = [&keywords](keyword::Id id) -> std::string const& {
        return keywords[id] = lang::core::literal_keyword(id);
    };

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
    mColonV = lit(keywordText(keyword::Colon)) >> '<' >> mSizeList >> '>';
    mColon = mColonV;
    mConcatenateV =
        lit(keywordText(keyword::Cat)) >> '<' >> ulong_ >> '>' >> '(' >> mExpressionList >> ')';
    mConcatenate = mConcatenateV;
    mJoinV = ('{' >> mExpressionList >> '}') |
             (lit(keywordText(keyword::Join)) >> '(' >> mExpressionList >> ')');
    mJoin = mJoinV;
    mEyeV = lit(keywordText(keyword::Eye)) >> '<' >> typeId >> ',' >> mSizeList >> '>';
    mEye = mEyeV;
    mUniformArrayV = lit(keywordText(keyword::Fill)) >> '<' >>
                     mScalarConstantGrammar.mScalarConstant >> ',' >> mSizeList >> '>';
    mUniformArray = mUniformArrayV;
    mReshapeV =
        lit(keywordText(keyword::Reshape)) >> '<' >> mSizeList >> '>' >> '(' >> expression >> ')';
    mReshape = mReshapeV;
    mRepmatV =
        lit(keywordText(keyword::Repmat)) >> '<' >> mSizeList >> '>' >> '(' >> expression >> ')';
    mRepmat = mRepmatV;
    mConversionV =
        lit(keywordText(keyword::Cast)) >> '<' >> typeId >> '>' >> '(' >> expression >> ')';
    mConversion = mConversionV;
    mDerV = lit(keywordText(keyword::Der)) >> '<' >> ulong_ >> '>' >> '(' >> expression >> ')';
    mDer = mDerV;
    mDotV = lit(keywordText(keyword::Dot)) >> '<' >> (valuePath | subsystemValuePath) >> ',' >>
            ulong_ >> '>';
    mDot = mDotV;
    mTime = '$' >> lit(keywordText(keyword::Time));
    mStartTime = '$' >> lit(keywordText(keyword::StartTime));
    mToArray = ('[' >> expression >> ']') |
               (lit(keywordText(keyword::ToArray)) >> '(' >> expression >> ')');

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

    mAssertionV = lit(keywordText(keyword::Assert)) >> expression >> mAssertsGrammar.mAssert;
    mAssertion = mAssertionV;
    mIntegV = lit(keywordText(keyword::Integ)) >> '(' >> (expression % ',') >> ')';
    mInteg = mIntegV;
    mDelayV = lit(keywordText(keyword::Delay)) >> '(' >> (expression % ',') >> ')';
    mDelay = mDelayV;
    mTransferFunctionV = lit(keywordText(keyword::Tf)) >> '<' >> valuePath >> ',' >> mFunction >>
                         ',' >> mFunction >> '>' >> '(' >> expression >> ')';
    mTransferFunction = mTransferFunctionV;

    mNoEvent = eps >> lit(keywordText(keyword::NoEvent));
    mTimerep = eps >> lit(keywordText(keyword::Timerep));
    mOriginsV = '<' >> +(mOriginGrammar.mOrigin % ',') >> '>';
    mOrigins = mOriginsV;
    mRequireVariabilityV = lit("require") >> '<' >> mVariabilityTable >> '>';
    mRequireVariability = mRequireVariabilityV;
    mChartTransition = eps >> lit(keywordText(keyword::ChartTransition));
    mNoImplicitAssertsV =
        lit(keywordText(keyword::NoImplicitAsserts)) >> '<' >> mFpTypeTable >> '>';
    mNoImplicitAsserts = mNoImplicitAssertsV;
    mTagDataV = mNoEvent | mTimerep | mOriginGrammar.mOrigin | mOrigins | mRequireVariability |
                mChartTransition | mNoImplicitAsserts;
    mTagData = mTagDataV;
    mPathExpression = parse::path_expression_of(valuePath);
    mConstantExpression =
        mConstantGrammar.mConstant[_val = boost::phoenix::bind(&parse::constant_expression, _1)];
    mParenthesizedV = '(' >> expression >> ((lit(")$[") >> mTagData >> ']') | ')');
    mParenthesized = mParenthesizedV;

    mEdgeV = lit(keywordText(keyword::Edge)) >> '(' >> expression >> ')';
    mEdge = mEdgeV;
    mLastV = lit(keywordText(keyword::Last)) >> '(' >> expression >> ')';
    mLast = mLastV;
    mInitialEvent = eps >> lit(keywordText(keyword::Initial));
    mUpdateV = lit(keywordText(keyword::Update)) >> '<' >> mFunction >> '>' >> '(' >> expression >>
               ',' >> expression >> ')';
    mUpdate = mUpdateV;
    mSamplePeriodV = real;
    mSamplePeriod = mSamplePeriodV;
    mSampleV = lit(keywordText(keyword::Sample)) >> '(' >> mSamplePeriod >> ',' >> real >> ')';
    mSample = mSampleV;

    // A form is tried only where the next byte can begin it. The test skips whitespace as the
    // form's own first element does, so the choice accepts exactly what it would without it;
    // most tries of a primary expression then end at one byte instead of a rule call.
    parse::FirstBytes first;
    auto const starts = [&](std::initializer_list<keyword::Id> ids, std::string const& bytes) {
        std::string texts = bytes;
        for (keyword::Id id : ids)
            texts += first.of(keywords.at(id));
        return parse::FirstBytes::definition(texts);
    };
    std::string const colonStart = starts({keyword::Colon}, "");
    std::string const eyeStart = starts({keyword::Eye}, "");
    std::string const fillStart = starts({keyword::Fill}, "");
    std::string const catStart = starts({keyword::Cat}, "");
    std::string const joinStart = starts({keyword::Join}, "{");
    std::string const reshapeStart = starts({keyword::Reshape}, "");
    std::string const repmatStart = starts({keyword::Repmat}, "");
    std::string const castStart = starts({keyword::Cast}, "");
    std::string const derStart = starts({keyword::Der}, "");
    std::string const dotStart = starts({keyword::Dot}, "");
    std::string const toArrayStart = starts({keyword::ToArray}, "[");
    std::string const opStart = starts({}, first.of(mOpTable));
    std::string const accumStart = starts({}, first.of(mAccumTable));
    std::string const extremaStart = starts({}, first.of(mExtremaTable));
    std::string const integStart = starts({keyword::Integ}, "");
    std::string const delayStart = starts({keyword::Delay}, "");
    std::string const tfStart = starts({keyword::Tf}, "");
    std::string const edgeStart = starts({keyword::Edge}, "");
    std::string const lastStart = starts({keyword::Last}, "");
    std::string const initialStart = starts({keyword::Initial}, "");
    std::string const updateStart = starts({keyword::Update}, "");
    std::string const sampleStart = starts({keyword::Sample}, "");
    std::string const assertStart = starts({keyword::Assert}, "");

    mPrimaryExpression = (&char_(mConstantGrammar.first_bytes()) >> mConstantExpression) |
                         (&char_(colonStart) >> mColon) | (&char_(eyeStart) >> mEye) |
                         (&char_(fillStart) >> mUniformArray) | (&char_(catStart) >> mConcatenate) |
                         (&char_(joinStart) >> mJoin) | (&char_(reshapeStart) >> mReshape) |
                         (&char_(repmatStart) >> mRepmat) | (&char_(castStart) >> mConversion) |
                         (&char_(derStart) >> mDer) | (&char_(dotStart) >> mDot) |
                         (&lit('$') >> mTime) | (&lit('$') >> mStartTime) |
                         (&char_(toArrayStart) >> mToArray) | (&char_(opStart) >> mOp) |
                         (&char_(accumStart) >> mAccum) | (&char_(extremaStart) >> mExtrema) |
                         (&char_(integStart) >> mInteg) | (&char_(delayStart) >> mDelay) |
                         (&char_(tfStart) >> mTransferFunction) | (&char_(edgeStart) >> mEdge) |
                         (&char_(lastStart) >> mLast) | (&char_(initialStart) >> mInitialEvent) |
                         (&char_(updateStart) >> mUpdate) | (&char_(sampleStart) >> mSample) |
                         (&lit('@') >> mFunctionCall) | (&char_(assertStart) >> mAssertion) |
                         mPathExpression | (&lit('<') >> subsystemValuePath) |
                         (&lit('@') >> mPathCall) | (&lit('(') >> mParenthesized);
    mPrimaryExpression.name("mPrimaryExpression");
}

} // namespace core
} // namespace vq

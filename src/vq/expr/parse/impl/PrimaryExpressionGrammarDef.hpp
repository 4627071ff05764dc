/*
 * Defines how one primary expression is read: a constant, a path, a parenthesised expression, or
 * one of the keyword, operator and call forms. The constructor fills the name tables, defines the
 * rules of each form, and last registers the forms in a first-byte choice that becomes the start
 * rule. Expressions inside a form go back to the parent grammar, which closes the recursion, and
 * the parse session counts each such step as one nesting level. Defining the keyword rules also
 * fills the local keyword map that the choice reads, so the definitions must come before the
 * registrations.
 */
#pragma once

#include <vq/expr/parse/impl/FirstByteChoice.hpp>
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

// Spirit rules refer to each other by reference, so the start rule can be named here before it is
// defined, and the parent's rule need not be defined yet either. The parent must outlive this
// grammar.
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
        // References into a std::map survive later insertions, so a returned text stays valid
        // while further keywords are added.
        return keywords[id] = lang::core::literal_keyword(id);
    };

    // The tables must be filled before the choice is built, since it takes the first bytes of the
    // operator, accumulator and extrema forms from them.
    parse::fill_printed(mOpTable, lang::core::op::count);
    parse::fill_printed(mAccumTable, lang::core::accum::count);
    parse::fill_printed(mExtremaTable, lang::core::extrema::count);
    parse::fill_printed(mVariabilityTable, variability::count);
    parse::fill_printed(mFpTypeTable, kFpTypeCount);

    // Every form reads its expressions one level deeper.
    auto const expression = parse::nesting_counted(mParent.mExpression);
    auto const& valuePath = mValuePathGrammar.mValuePath;
    auto const& subsystemValuePath = mSubsystemValuePathGrammar.mSubsystemValuePath;
    auto const& typeId = mGroundTypeGrammar.mTypeId;

    mExpressionList = expression % ',';
    // The list needs at least one element, so eps supplies the empty case. A trailing comma is not
    // consumed: in "(a, )" the list ends after a and the closing parenthesis then fails on the
    // comma.
    mOptionalExpressionList = mExpressionList | eps;
    mValuePathList = valuePath % ',';
    mOptionalValuePathList = mValuePathList | eps;
    mSizeList = ulong_ % ',';

    // Each keyword is asked for just before the one rule that uses it.
    mColonV = lit(keywordText(keyword::Colon)) >> '<' >> mSizeList >> '>';
    // The V rule collects the parsed parts, and this rule turns them into the form's object
    // through transform, which runs only once the whole V rule has matched. The pairs below work
    // the same way.
    mColon = mColonV;
    mConcatenateV =
        lit(keywordText(keyword::Cat)) >> '<' >> ulong_ >> '>' >> '(' >> mExpressionList >> ')';
    mConcatenate = mConcatenateV;
    // Both spellings fill the same attribute, and both need at least one element, so "{}" is
    // refused here.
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
    mToArrayV = ('[' >> expression >> ']') |
                (lit(keywordText(keyword::ToArray)) >> '(' >> expression >> ')');
    mToArray = mToArrayV;

    mOpV = mOpTable >> '(' >> mExpressionList >> ')';
    mOp = mOpV;
    mAccumV = mAccumTable >> '<' >> ulong_ >> '>' >> '(' >> expression >> ')';
    mAccum = mAccumV;
    mExtremaV = mExtremaTable >> '<' >> ulong_ >> '>' >> '(' >> expression >> ')';
    mExtrema = mExtremaV;
    // All three groups must be written, though the first and last may be empty: "@()(e){}" is the
    // shortest function. A function is no primary expression by itself; it appears in a call, a
    // transfer function or an update.
    mFunctionV = lit('@') >> '(' >> mOptionalValuePathList >> ')' >> '(' >> expression >> ')' >>
                 '{' >> mOptionalExpressionList >> '}';
    mFunction = mFunctionV;
    mFunctionCallV = mFunction >> '(' >> mOptionalExpressionList >> ')';
    mFunctionCall = mFunctionCallV;
    mPathCallV = lit('@') >> mVxIdPathGrammar.mVxIdPath >> '(' >> mOptionalExpressionList >> ')';
    mPathCall = mPathCallV;

    // The two levels are siblings: the first is left before the block is entered, so an assertion
    // at depth 5 has both its condition and its block read at depth 6.
    mAssertionV = lit(keywordText(keyword::Assert)) >> expression >>
                  parse::nesting_counted(mAssertsGrammar.mAssert);
    mAssertion = mAssertionV;
    // The list sets no upper limit, so code that takes the parsed arguments cannot rely on the
    // grammar for their count.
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
    // Setting _pass to false makes a matched path fail. A plain path found again by its text skips
    // this test, which holds because this rule stores a path only after it passed; the test must
    // therefore depend on the path alone.
    mPathExpression = parse::path_expression_of(
        valuePath[_pass = !boost::phoenix::bind(&names_real_literal, _1)]);
    // An action directly in a rule defined with "=" turns off Spirit's automatic attribute, so it
    // has to assign _val itself.
    mConstantExpression =
        mConstantGrammar.mConstant[_val = boost::phoenix::bind(&parse::constant_expression, _1)];
    // The tagged ending comes first because ")" alone would match and hide it. It is one literal,
    // so no space may split it. If the tag or its "]" fails, the plain ")" matches and "$[" is
    // left unread.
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
    // The arguments are real literals, not expressions; digits without a point count too, so "(0,
    // 0.1)" gives 0.0 and 0.1.
    mSampleV = lit(keywordText(keyword::Sample)) >> '(' >> real >> ',' >> real >> ')';
    mSample = mSampleV;

    // A form is tried only where the next byte can begin it, a keyword form only where its
    // keyword follows: the choice skips whitespace as each form's own first element does, so it
    // accepts exactly what the alternative of the forms would, and each try of a primary
    // expression reads its first byte once.
    parse::FirstBytes first;
    // at() throws std::out_of_range for a keyword that no rule above asked for.
    auto const start = [&](keyword::Id id) { return first.of(keywords.at(id)); };
    std::string letters;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        letters += {letter, static_cast<char>(letter - 'a' + 'A')};

    // A byte missing from a form's set makes the form unreachable for texts that begin with it; a
    // surplus byte costs only a failed try.
    parse::FirstByteChoice<Expression> forms;
    forms.add(mConstantExpression, mConstantGrammar.first_bytes());
    forms.add_keyword(mColon, keywords.at(keyword::Colon));
    forms.add_keyword(mEye, keywords.at(keyword::Eye));
    forms.add_keyword(mUniformArray, keywords.at(keyword::Fill));
    forms.add_keyword(mConcatenate, keywords.at(keyword::Cat));
    forms.add(mJoin, "{" + start(keyword::Join));
    forms.add_keyword(mReshape, keywords.at(keyword::Reshape));
    forms.add_keyword(mRepmat, keywords.at(keyword::Repmat));
    forms.add_keyword(mConversion, keywords.at(keyword::Cast));
    forms.add_keyword(mDer, keywords.at(keyword::Der));
    forms.add_keyword(mDot, keywords.at(keyword::Dot));
    // The keyword stands after the "$", so these two forms are registered by that byte rather than
    // by keyword.
    forms.add(mTime, "$");
    forms.add(mStartTime, "$");
    forms.add(mToArray, "[" + start(keyword::ToArray));
    forms.add(mOp, first.of(mOpTable));
    forms.add(mAccum, first.of(mAccumTable));
    forms.add(mExtrema, first.of(mExtremaTable));
    forms.add_keyword(mInteg, keywords.at(keyword::Integ));
    forms.add_keyword(mDelay, keywords.at(keyword::Delay));
    forms.add_keyword(mTransferFunction, keywords.at(keyword::Tf));
    forms.add_keyword(mEdge, keywords.at(keyword::Edge));
    forms.add_keyword(mLast, keywords.at(keyword::Last));
    forms.add_keyword(mInitialEvent, keywords.at(keyword::Initial));
    forms.add_keyword(mUpdate, keywords.at(keyword::Update));
    forms.add_keyword(mSample, keywords.at(keyword::Sample));
    forms.add(mFunctionCall, "@");
    forms.add_keyword(mAssertion, keywords.at(keyword::Assert));
    // A value path begins with a name: an identifier or a quoted text.
    forms.add(mPathExpression, letters + '"');
    forms.add(subsystemValuePath, "<");
    forms.add(mPathCall, "@");
    forms.add(mParenthesized, "(");
    mPrimaryExpression = forms;
    mPrimaryExpression.name("mPrimaryExpression");
}

} // namespace core
} // namespace vq

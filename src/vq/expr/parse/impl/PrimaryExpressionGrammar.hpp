#pragma once

#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/OriginGrammar.hpp>
#include <vq/expr/parse/impl/SubsystemValuePathGrammar.hpp>
#include <vq/expr/parse/impl/ValuePathGrammar.hpp>
#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>

#include <vq/core/Enumerations.hpp>

#include <lang/core/Op.hpp>

#include <boost/spirit/include/qi_symbols.hpp>

#include <vector>

namespace vq {
namespace core {

// One primary expression: the ordered choice of the language's primary forms. Every nested
// expression is read by the enclosing expression grammar's mExpression.
template <class Iterator>
struct PrimaryExpressionGrammar
    : boost::spirit::qi::grammar<Iterator, Expression(), parse::Skipper> {
    explicit PrimaryExpressionGrammar(ExpressionGrammar<Iterator>& parent);
    PrimaryExpressionGrammar(PrimaryExpressionGrammar const&) = delete;
    PrimaryExpressionGrammar& operator=(PrimaryExpressionGrammar const&) = delete;

    template <class T>
    using Rule = lang::core::RuleBase<T()>;
    template <class E>
    using Table = boost::spirit::qi::symbols<char, E>;

    ExpressionGrammar<Iterator>& mParent;
    OriginGrammar<Iterator> mOriginGrammar;
    Table<lang::core::op::Id> mOpTable;
    Table<lang::core::accum::Id> mAccumTable;
    Table<lang::core::extrema::Id> mExtremaTable;
    Table<variability::Id> mVariabilityTable;
    Table<FpType> mFpTypeTable;
    lang::core::ValuePathGrammar<Iterator> mValuePathGrammar;
    VxIdPathGrammar<Iterator> mVxIdPathGrammar;
    SubsystemValuePathGrammar<Iterator> mSubsystemValuePathGrammar;

    Rule<Expressions> mExpressionList;
    Rule<Expressions> mOptionalExpressionList;
    Rule<lang::core::tmpl::Expressions<lang::core::ValuePath>> mValuePathList;
    Rule<lang::core::tmpl::Expressions<lang::core::ValuePath>> mOptionalValuePathList;
    Rule<std::vector<unsigned long>> mSizeList;

    Rule<lang::core::Colon> mColon;
    Rule<lang::core::Eye> mEye;
    Rule<lang::core::UniformArray> mUniformArray;
    Rule<lang::core::tmpl::Concatenate<Expression>> mConcatenate;
    Rule<lang::core::tmpl::Join<Expression>> mJoin;
    Rule<lang::core::tmpl::Reshape<Expression>> mReshape;
    Rule<lang::core::tmpl::Repmat<Expression>> mRepmat;
    Rule<lang::core::tmpl::Conversion<Expression>> mConversion;
    Rule<Der> mDer;
    Rule<Dot> mDot;
    Rule<Time> mTime;
    Rule<StartTime> mStartTime;
    Rule<lang::core::tmpl::ToArray<Expression>> mToArray;
    Rule<lang::core::tmpl::Op<Expression, true>> mOp;
    Rule<lang::core::tmpl::Accum<Expression>> mAccum;
    Rule<lang::core::tmpl::Extrema<Expression>> mExtrema;
    Rule<Integ> mInteg;
    Rule<Delay> mDelay;
    Rule<TransferFunction> mTransferFunction;
    Rule<Edge> mEdge;
    Rule<Last> mLast;
    Rule<InitialEvent> mInitialEvent;
    Rule<Update> mUpdate;
    Rule<Sample> mSample;
    Rule<lang::core::tmpl::Call<Expression, Function>> mFunctionCall;
    Rule<Assertion> mAssertion;
    Rule<lang::core::tmpl::Call<Expression, zvx::BasicVxIdPath<1>>> mPathCall;
    // "(" E ")": the expression itself, no node of its own.
    Rule<Expression> mParenthesized;
    Rule<Expression> mPrimaryExpression;
};

extern template struct PrimaryExpressionGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

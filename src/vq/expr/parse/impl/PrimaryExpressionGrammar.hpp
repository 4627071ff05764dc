#pragma once

#include <vq/expr/parse/impl/AssertsGrammar.hpp>
#include <vq/expr/parse/impl/ConstantGrammar.hpp>
#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/GroundTypeGrammar.hpp>
#include <vq/expr/parse/impl/OriginGrammar.hpp>
#include <vq/expr/parse/impl/ScalarConstantGrammar.hpp>
#include <vq/expr/parse/impl/SubsystemValuePathGrammar.hpp>
#include <vq/expr/parse/impl/ValuePathGrammar.hpp>
#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>

#include <vq/core/Enumerations.hpp>

#include <lang/core/Op.hpp>

#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/optional.hpp>
#include <boost/spirit/include/qi_symbols.hpp>
#include <boost/variant/variant.hpp>

#include <vector>

namespace vq {
namespace core {

// The parsed parts of the primary forms, in text order.
using ColonV = std::vector<unsigned long>;
// The initial type keeps a default-built object from holding an indeterminate enumerator; the
// sizes stay plain numbers until transform makes an array size of them.
struct EyeV {
    lang::core::type::Id type = lang::core::type::Real;
    std::vector<unsigned long> sizes;
};
struct UniformArrayV {
    lang::core::ScalarConstant value;
    std::vector<unsigned long> sizes;
};
// Members follow the text, dimension before operands, although the node's constructor takes them
// the other way round.
struct ConcatenateV {
    unsigned long dimension = 0;
    Expressions operands;
};
using JoinV = Expressions;
// The sizes and operand of a reshape or a repetition.
struct SizedOperandV {
    std::vector<unsigned long> sizes;
    Expression operand;
};
using ReshapeV = SizedOperandV;
using RepmatV = SizedOperandV;
struct ConversionV {
    lang::core::type::Id type = lang::core::type::Real;
    Expression operand;
};
using ToArrayV = Expression;
// The order is kept beside the operand as a plain number; transform hands both to Der without a
// check of its own.
struct DerV {
    unsigned long order = 0;
    Expression operand;
};
struct DotV {
    GeneralValuePath path;
    unsigned long order = 0;
};
// Uminus is just a starting value for the enumerator. The argument list may be empty at this
// stage; transform refuses that.
struct OpV {
    lang::core::op::Id op = lang::core::op::Uminus;
    Expressions arguments;
};
// The kind, dimension and operand of an accumulation or an extremum.
template <class Kind>
struct ReductionV {
    Kind kind = Kind();
    unsigned long dimension = 0;
    Expression operand;
};
using AccumV = ReductionV<lang::core::accum::Id>;
using ExtremaV = ReductionV<lang::core::extrema::Id>;
using IntegV = std::vector<Expression>;
using DelayV = std::vector<Expression>;
// The body is a single expression, while parameters and braceList are lists and so can be empty.
struct FunctionV {
    lang::core::tmpl::Expressions<lang::core::ValuePath> parameters;
    Expression body;
    Expressions braceList;
};
// Numerator and denominator are complete Function nodes, already converted when they arrive here,
// not parts.
struct TransferFunctionV {
    lang::core::ValuePath path;
    Function numerator;
    Function denominator;
    Expression operand;
};
using EdgeV = Expression;
using LastV = Expression;
struct UpdateV {
    Function function;
    Expression first;
    Expression second;
};
// Period is a bare double, so 0 or a negative number can be held here; the range is enforced when
// Sample is built.
struct SampleV {
    double period = 0.0;
    double offset = 0.0;
};
// The callee and arguments of a call.
template <class Callee>
struct CallV {
    Callee callee;
    Expressions arguments;
};
using CallFunctionV = CallV<Function>;
using CallPathV = CallV<zvx::BasicVxIdPath<1>>;
// Holds finished Assert objects, so the conversion to Assertion has just to move the two members.
struct AssertionV {
    Expression condition;
    Vector<Assert> asserts;
};
using OriginsV = std::vector<Origin>;
using RequireVariabilityV = variability::Id;
using NoImplicitAssertsV = FpType;
using TagDataV = boost::variant<NoEvent, Origin, Origins1, RequireVariability, ChartTransition,
                                Timerep, NoImplicitAsserts>;
// "(" E, then either ")$[" tag data "]" or ")": the expression is read once for both forms.
struct ParenthesizedV {
    Expression expression;
    // Empty after plain parentheses; transform tests it to choose between a Tag node and the bare
    // expression.
    boost::optional<TagData> tagData;
};

// The parsed expressions are moved into the nodes: nothing reads them after the conversion.
void transform(Der& target, DerV&& parsed);
// Takes its parts by const reference, so the path is copied into the node, unlike the expression
// operands around it.
void transform(Dot& target, DotV const& parsed);
// Throws IncorrectSyntax unless there are one or two expressions.
void transform(Integ& target, IntegV&& parsed);
// Throws IncorrectSyntax unless there are three or four expressions. DelayV and IntegV are the
// same vector type, so the target tells the two overloads apart.
void transform(Delay& target, DelayV&& parsed);
void transform(Function& target, FunctionV&& parsed);
void transform(TransferFunction& target, TransferFunctionV&& parsed);
// EdgeV, LastV and ToArrayV all name Expression; again the target type selects the conversion.
void transform(Edge& target, EdgeV&& parsed);
void transform(Last& target, LastV&& parsed);
void transform(Update& target, UpdateV&& parsed);
// Throws Positive<double>::NonPositiveValueFound unless the period is greater than 0.
void transform(Sample& target, SampleV const& parsed);
void transform(Assertion& target, AssertionV&& parsed);
void transform(RequireVariability& target, RequireVariabilityV const& parsed);
void transform(NoImplicitAsserts& target, NoImplicitAssertsV const& parsed);
// Wraps whichever alternative the variant holds, through a visitor.
void transform(TagData& target, TagDataV const& parsed);
// The tag of the expression, or the expression itself when no tag data follows it.
void transform(Expression& target, ParenthesizedV&& parsed);

// Whether the path is one identifier that a real literal reads whole (nan, inf or infinity in
// any letter case). The literal is tried first wherever an expression begins, so only a text
// that the literal refuses, as "nan(1)x", reads such a path, and no text reads it back: a path
// expression of it is refused.
bool names_real_literal(lang::core::ValuePath const& path);

} // namespace core
} // namespace vq

namespace lang {
namespace core {

// Throws IncorrectSyntax unless there are two or three numbers.
void transform(Colon& target, vq::core::ColonV const& parsed);
void transform(Eye& target, vq::core::EyeV const& parsed);
void transform(UniformArray& target, vq::core::UniformArrayV const& parsed);

namespace tmpl {

// The overloads for node templates stand in the namespace of those templates, where
// argument-dependent lookup finds them from an unqualified call.
void transform(Concatenate<vq::core::Expression>& target, vq::core::ConcatenateV&& parsed);
void transform(Join<vq::core::Expression>& target, vq::core::JoinV&& parsed);
// This overload and the next take the same parts type; passing the wrong target compiles and
// builds the other node.
void transform(Reshape<vq::core::Expression>& target, vq::core::ReshapeV&& parsed);
void transform(Repmat<vq::core::Expression>& target, vq::core::RepmatV&& parsed);
void transform(Conversion<vq::core::Expression>& target, vq::core::ConversionV&& parsed);
void transform(ToArray<vq::core::Expression>& target, vq::core::ToArrayV&& parsed);
// Checks the argument count of an operator without an accumulating form.
void transform(Op<vq::core::Expression, true>& target, vq::core::OpV&& parsed);
void transform(Accum<vq::core::Expression>& target, vq::core::AccumV&& parsed);
void transform(Extrema<vq::core::Expression>& target, vq::core::ExtremaV&& parsed);
// The callee here is a Function written in place; the overload below takes an identifier path as
// callee.
void transform(Call<vq::core::Expression, vq::core::Function>& target,
               vq::core::CallFunctionV&& parsed);
void transform(Call<vq::core::Expression, zvx::BasicVxIdPath<1>>& target,
               vq::core::CallPathV&& parsed);
// Copies the origins, so the parsed vector is left intact.
void transform(vq::core::Origins1& target, vq::core::OriginsV const& parsed);

} // namespace tmpl
} // namespace core
} // namespace lang

// Spirit fills these structs by position, so the members listed must keep the order in which the
// rules yield their values. A swap in SampleV would still compile, both members being double, and
// would exchange period and offset. The part types that are plain aliases, such as JoinV or EdgeV,
// need no entry: they are a container or a single value already.
BOOST_FUSION_ADAPT_STRUCT(vq::core::EyeV, type, sizes)
BOOST_FUSION_ADAPT_STRUCT(vq::core::UniformArrayV, value, sizes)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ConcatenateV, dimension, operands)
BOOST_FUSION_ADAPT_STRUCT(vq::core::SizedOperandV, sizes, operand)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ConversionV, type, operand)
BOOST_FUSION_ADAPT_STRUCT(vq::core::DerV, order, operand)
BOOST_FUSION_ADAPT_STRUCT(vq::core::DotV, path, order)
BOOST_FUSION_ADAPT_STRUCT(vq::core::OpV, op, arguments)
BOOST_FUSION_ADAPT_TPL_STRUCT((Kind), (vq::core::ReductionV)(Kind), kind, dimension, operand)
BOOST_FUSION_ADAPT_STRUCT(vq::core::FunctionV, parameters, body, braceList)
BOOST_FUSION_ADAPT_STRUCT(vq::core::TransferFunctionV, path, numerator, denominator, operand)
BOOST_FUSION_ADAPT_STRUCT(vq::core::UpdateV, function, first, second)
BOOST_FUSION_ADAPT_STRUCT(vq::core::SampleV, period, offset)
BOOST_FUSION_ADAPT_TPL_STRUCT((Callee), (vq::core::CallV)(Callee), callee, arguments)
BOOST_FUSION_ADAPT_STRUCT(vq::core::AssertionV, condition, asserts)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ParenthesizedV, expression, tagData)

namespace vq {
namespace core {

// One primary expression: the ordered choice of the language's primary forms. Every nested
// expression is read by the enclosing expression grammar's mExpression.
template <class Iterator>
struct PrimaryExpressionGrammar
    : boost::spirit::qi::grammar<Iterator, Expression(), parse::Skipper> {
    // Keeps a reference to parent, which must outlive this grammar.
    explicit PrimaryExpressionGrammar(ExpressionGrammar<Iterator>& parent);
    // Spirit rules refer to one another by reference, so the rules of a copy would still point
    // into the grammar it was copied from.
    PrimaryExpressionGrammar(PrimaryExpressionGrammar const&) = delete;
    PrimaryExpressionGrammar& operator=(PrimaryExpressionGrammar const&) = delete;

    // T() is Spirit's signature for a rule that yields a T and takes no arguments.
    template <class T>
    using Rule = lang::core::RuleBase<T()>;
    // Maps spellings to enumerators. A symbols parser takes the longest entry that fits at the
    // position, but does not look whether the word goes on after it; a rule that needs a whole
    // word must test that itself.
    template <class E>
    using Table = boost::spirit::qi::symbols<char, E>;

    // Not owned. Operands, arguments and function bodies are read through its mExpression, which
    // makes the nesting of expressions possible.
    ExpressionGrammar<Iterator>& mParent;
    ConstantGrammar<Iterator> mConstantGrammar;
    OriginGrammar<Iterator> mOriginGrammar;
    // The value type of each table is that of the part it can fill: op::Id for OpV::op, accum::Id
    // and extrema::Id for the kind of a reduction, variability::Id and FpType for the two tags
    // built from a single enumerator.
    Table<lang::core::op::Id> mOpTable;
    Table<lang::core::accum::Id> mAccumTable;
    Table<lang::core::extrema::Id> mExtremaTable;
    Table<variability::Id> mVariabilityTable;
    Table<FpType> mFpTypeTable;
    lang::core::GroundTypeGrammar<Iterator> mGroundTypeGrammar;
    lang::core::ScalarConstantGrammar<Iterator> mScalarConstantGrammar;
    lang::core::ValuePathGrammar<Iterator> mValuePathGrammar;
    VxIdPathGrammar<Iterator> mVxIdPathGrammar;
    SubsystemValuePathGrammar<Iterator> mSubsystemValuePathGrammar;

    Rule<Expressions> mExpressionList;
    // In this attribute an absent list and a list without elements look alike: both are an empty
    // container.
    Rule<Expressions> mOptionalExpressionList;
    Rule<lang::core::tmpl::Expressions<lang::core::ValuePath>> mValuePathList;
    Rule<lang::core::tmpl::Expressions<lang::core::ValuePath>> mOptionalValuePathList;
    // Yields bare numbers, the form that make_array_size takes in the conversions.
    Rule<std::vector<unsigned long>> mSizeList;

    // From here on most forms have a pair of rules, the first yielding the parts and the second
    // the node, joined by the transform overload for that node. A new form of this kind needs its
    // part type, an adaptation if that is a struct with several members, a transform and both
    // rules.
    Rule<ColonV> mColonV;
    Rule<lang::core::Colon> mColon;
    Rule<EyeV> mEyeV;
    Rule<lang::core::Eye> mEye;
    Rule<UniformArrayV> mUniformArrayV;
    Rule<lang::core::UniformArray> mUniformArray;
    Rule<ConcatenateV> mConcatenateV;
    Rule<lang::core::tmpl::Concatenate<Expression>> mConcatenate;
    Rule<JoinV> mJoinV;
    Rule<lang::core::tmpl::Join<Expression>> mJoin;
    Rule<ReshapeV> mReshapeV;
    Rule<lang::core::tmpl::Reshape<Expression>> mReshape;
    Rule<RepmatV> mRepmatV;
    Rule<lang::core::tmpl::Repmat<Expression>> mRepmat;
    Rule<ConversionV> mConversionV;
    Rule<lang::core::tmpl::Conversion<Expression>> mConversion;
    Rule<DerV> mDerV;
    Rule<Der> mDer;
    Rule<DotV> mDotV;
    Rule<Dot> mDot;
    // Time and StartTime have no parts, hence no V rule and no transform.
    Rule<Time> mTime;
    Rule<StartTime> mStartTime;
    Rule<ToArrayV> mToArrayV;
    Rule<lang::core::tmpl::ToArray<Expression>> mToArray;
    Rule<OpV> mOpV;
    Rule<lang::core::tmpl::Op<Expression, true>> mOp;
    Rule<AccumV> mAccumV;
    Rule<lang::core::tmpl::Accum<Expression>> mAccum;
    Rule<ExtremaV> mExtremaV;
    Rule<lang::core::tmpl::Extrema<Expression>> mExtrema;
    // The vector does not limit the number of expressions; the limit of one or two is applied in
    // the conversion to Integ.
    Rule<IntegV> mIntegV;
    Rule<Integ> mInteg;
    Rule<DelayV> mDelayV;
    Rule<Delay> mDelay;
    // Its node type also occurs inside other parts: as callee in CallFunctionV, as function in
    // UpdateV and twice in TransferFunctionV.
    Rule<FunctionV> mFunctionV;
    Rule<Function> mFunction;
    Rule<TransferFunctionV> mTransferFunctionV;
    Rule<TransferFunction> mTransferFunction;
    Rule<EdgeV> mEdgeV;
    Rule<Edge> mEdge;
    Rule<LastV> mLastV;
    Rule<Last> mLast;
    Rule<InitialEvent> mInitialEvent;
    Rule<UpdateV> mUpdateV;
    Rule<Update> mUpdate;
    Rule<SampleV> mSampleV;
    Rule<Sample> mSample;
    Rule<CallFunctionV> mFunctionCallV;
    Rule<lang::core::tmpl::Call<Expression, Function>> mFunctionCall;
    AssertsGrammar<Iterator> mAssertsGrammar;
    Rule<AssertionV> mAssertionV;
    Rule<Assertion> mAssertion;
    Rule<CallPathV> mPathCallV;
    Rule<lang::core::tmpl::Call<Expression, zvx::BasicVxIdPath<1>>> mPathCall;
    Rule<NoEvent> mNoEvent;
    Rule<Timerep> mTimerep;
    // A list of origins becomes one Origins1 alternative of the tag data, distinct from the single
    // Origin alternative.
    Rule<OriginsV> mOriginsV;
    Rule<Origins1> mOrigins;
    Rule<RequireVariabilityV> mRequireVariabilityV;
    Rule<RequireVariability> mRequireVariability;
    Rule<ChartTransition> mChartTransition;
    Rule<NoImplicitAssertsV> mNoImplicitAssertsV;
    Rule<NoImplicitAsserts> mNoImplicitAsserts;
    // Yields a variant of the tag kinds; the conversion to TagData visits it, so the kind found in
    // the text is kept.
    Rule<TagDataV> mTagDataV;
    Rule<TagData> mTagData;
    // "(" E ")$[" tag data "]" (a tag) or "(" E ")" (the expression itself, no node of its own).
    Rule<ParenthesizedV> mParenthesizedV;
    // Yields an Expression, not a node type of its own, because untagged parentheses reduce to
    // what they enclose.
    Rule<Expression> mParenthesized;
    Rule<Expression> mPathExpression;
    Rule<Expression> mConstantExpression;
    // Has the same attribute type as the grammar itself, Expression.
    Rule<Expression> mPrimaryExpression;
};

// Keeps each file that includes this header from instantiating the large template again; the one
// instantiation is in PrimaryExpressionGrammar.cpp. Another iterator type would need the
// constructor's definition to be included.
extern template struct PrimaryExpressionGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

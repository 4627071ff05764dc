#include <vq/expr/parse/impl/PrimaryExpressionGrammarDef.hpp>

#include <zvx/Positive.hpp>

#include <boost/make_shared.hpp>

#include <utility>

namespace {

template <class E>
boost::shared_ptr<E> shared_copy(E const& operand) {
    return boost::make_shared<E>(operand);
}

} // namespace

namespace lang {
namespace core {

void transform(Colon& target, vq::core::ColonV const& parsed) {
    switch (parsed.size()) {
    case 2:
        target = Colon(parsed[0], parsed[1]);
        return;
    case 3:
        target = Colon(parsed[0], parsed[1], parsed[2]);
        return;
    default:
        throw IncorrectSyntax("Colon");
    }
}

void transform(Eye& target, vq::core::EyeV const& parsed) {
    target = Eye(parsed.type, make_array_size(parsed.sizes));
}

void transform(UniformArray& target, vq::core::UniformArrayV const& parsed) {
    target = UniformArray(parsed.value, make_array_size(parsed.sizes));
}

namespace tmpl {

using vq::core::Expression;

namespace {

template <class Kind>
void reduce(Reduction<Expression, Kind>& target, vq::core::ReductionV<Kind> const& parsed) {
    target =
        Reduction<Expression, Kind>(parsed.kind, parsed.dimension, shared_copy(parsed.operand));
}

template <class Callee>
void call(Call<Expression, Callee>& target, vq::core::CallV<Callee> const& parsed) {
    target = Call<Expression, Callee>(parsed.callee, parsed.arguments);
}

template <class Tag>
void size_operand(SizedOperand<Expression, Tag>& target, vq::core::SizedOperandV const& parsed) {
    target =
        SizedOperand<Expression, Tag>(shared_copy(parsed.operand), make_array_size(parsed.sizes));
}

} // namespace

void transform(Concatenate<Expression>& target, vq::core::ConcatenateV const& parsed) {
    target = Concatenate<Expression>(Expressions1<Expression>(parsed.operands), parsed.dimension);
}
void transform(Join<Expression>& target, vq::core::JoinV const& parsed) {
    target = Join<Expression>(Expressions1<Expression>(parsed));
}
void transform(Reshape<Expression>& target, vq::core::ReshapeV const& parsed) {
    size_operand(target, parsed);
}
void transform(Repmat<Expression>& target, vq::core::RepmatV const& parsed) {
    size_operand(target, parsed);
}
void transform(Conversion<Expression>& target, vq::core::ConversionV const& parsed) {
    target = Conversion<Expression>(shared_copy(parsed.operand), parsed.type);
}
void transform(ToArray<Expression>& target, vq::core::ToArrayV const& parsed) {
    target = ToArray<Expression>(shared_copy(parsed));
}
void transform(Op<Expression, true>& target, vq::core::OpV const& parsed) {
    if (parsed.arguments.empty())
        throw InvalidExpressions1();
    target = vq::core::make_op(parsed.op, parsed.arguments);
}
void transform(Accum<Expression>& target, vq::core::AccumV const& parsed) {
    reduce(target, parsed);
}
void transform(Extrema<Expression>& target, vq::core::ExtremaV const& parsed) {
    reduce(target, parsed);
}
void transform(Call<Expression, vq::core::Function>& target,
               vq::core::CallFunctionV const& parsed) {
    call(target, parsed);
}
void transform(Call<Expression, zvx::BasicVxIdPath<1>>& target, vq::core::CallPathV const& parsed) {
    call(target, parsed);
}
void transform(vq::core::Origins1& target, vq::core::OriginsV const& parsed) {
    target = vq::core::Origins1(Expressions<vq::core::Origin>(parsed.begin(), parsed.end()));
}

} // namespace tmpl
} // namespace core
} // namespace lang

namespace vq {
namespace core {

namespace {

// Builds a TagData of whichever kind the parsed variant holds.
struct TagDataMaker : boost::static_visitor<TagData> {
    template <class Kind>
    TagData operator()(Kind const& kind) const {
        return TagData(kind);
    }
};

} // namespace

void transform(Der& target, DerV const& parsed) {
    target = Der(parsed.order, parsed.operand);
}
void transform(Dot& target, DotV const& parsed) {
    target = Dot(parsed.path, parsed.order);
}
void transform(Integ& target, IntegV const& parsed) {
    switch (parsed.size()) {
    case 1:
        target = Integ(parsed[0]);
        return;
    case 2:
        target = Integ(parsed[0], parsed[1]);
        return;
    default:
        throw lang::core::IncorrectSyntax("Integ");
    }
}
void transform(Delay& target, DelayV const& parsed) {
    switch (parsed.size()) {
    case 3:
        target = Delay(parsed[0], parsed[1], parsed[2]);
        return;
    case 4:
        target = Delay(parsed[0], parsed[1], parsed[2], parsed[3]);
        return;
    default:
        throw lang::core::IncorrectSyntax("Delay");
    }
}
void transform(Function& target, FunctionV const& parsed) {
    target = Function(parsed.parameters, parsed.body, parsed.braceList);
}
void transform(TransferFunction& target, TransferFunctionV const& parsed) {
    target = TransferFunction(parsed.path, parsed.numerator, parsed.denominator, parsed.operand);
}
void transform(Edge& target, EdgeV const& parsed) {
    target = Edge(parsed);
}
void transform(Last& target, LastV const& parsed) {
    target = Last(parsed);
}
void transform(Update& target, UpdateV const& parsed) {
    target = Update(parsed.function, parsed.first, parsed.second);
}
void transform(Sample& target, SampleV const& parsed) {
    target = Sample(zvx::Positive<double>(parsed.period), parsed.offset);
}
void transform(Assertion& target, AssertionV const& parsed) {
    target = Assertion(parsed.condition, parsed.asserts);
}
void transform(RequireVariability& target, RequireVariabilityV const& parsed) {
    target = RequireVariability(parsed);
}
void transform(NoImplicitAsserts& target, NoImplicitAssertsV const& parsed) {
    target = NoImplicitAsserts(parsed);
}
void transform(TagData& target, TagDataV const& parsed) {
    target = boost::apply_visitor(TagDataMaker(), parsed);
}
void transform(Expression& target, ParenthesizedV const& parsed) {
    target =
        parsed.tagData ? Expression(Tag(parsed.expression, *parsed.tagData)) : parsed.expression;
}

} // namespace core
} // namespace vq

template struct vq::core::PrimaryExpressionGrammar<vq::parse::Iterator>;

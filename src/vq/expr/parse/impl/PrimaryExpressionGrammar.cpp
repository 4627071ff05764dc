/*
 * Turns the parts that the rules of the primary forms collect (the types ending in V) into
 * expression nodes, and compiles the grammar for parse::Iterator. Each transform builds a whole
 * new node and assigns it to the target, so a count or value refused on the way throws with the
 * target as it was. Parts taken by rvalue reference are emptied into the node and must not be read
 * afterwards. Several of those types are the same type under different names, so the target's type
 * is what selects the overload. names_real_literal stands apart: it builds nothing and only tests
 * a path.
 */
#include <vq/expr/parse/impl/PrimaryExpressionGrammarDef.hpp>

#include <zvx/Positive.hpp>

#include <string>
#include <utility>

namespace lang {
namespace core {

// The count selects the constructor and the numbers keep their text order: {1, 5} becomes Colon(1,
// 5) and {1, 2, 9} becomes Colon(1, 2, 9), while one or four numbers throw.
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

// Shared by Accum and Extrema, whose parts differ only in Kind. The parameter is a plain rvalue
// reference, not a forwarding one, so callers have to pass their parts with std::move.
template <class Kind>
void reduce(Reduction<Expression, Kind>& target, vq::core::ReductionV<Kind>&& parsed) {
    target = Reduction<Expression, Kind>(parsed.kind, parsed.dimension, std::move(parsed.operand));
}

template <class Callee>
void call(Call<Expression, Callee>& target, vq::core::CallV<Callee>&& parsed) {
    target = Call<Expression, Callee>(std::move(parsed.callee), std::move(parsed.arguments));
}

// Tag comes from the target alone: ReshapeV and RepmatV are both SizedOperandV, so the parts don't
// tell which node is meant.
template <class Tag>
void size_operand(SizedOperand<Expression, Tag>& target, vq::core::SizedOperandV&& parsed) {
    target =
        SizedOperand<Expression, Tag>(std::move(parsed.operand), make_array_size(parsed.sizes));
}

} // namespace

// The dimension is read before the operands but passed after them.
void transform(Concatenate<Expression>& target, vq::core::ConcatenateV&& parsed) {
    target = Concatenate<Expression>(Expressions1<Expression>(std::move(parsed.operands)),
                                     parsed.dimension);
}
void transform(Join<Expression>& target, vq::core::JoinV&& parsed) {
    target = Join<Expression>(Expressions1<Expression>(std::move(parsed)));
}
void transform(Reshape<Expression>& target, vq::core::ReshapeV&& parsed) {
    size_operand(target, std::move(parsed));
}
void transform(Repmat<Expression>& target, vq::core::RepmatV&& parsed) {
    size_operand(target, std::move(parsed));
}
void transform(Conversion<Expression>& target, vq::core::ConversionV&& parsed) {
    target = Conversion<Expression>(std::move(parsed.operand), parsed.type);
}
void transform(ToArray<Expression>& target, vq::core::ToArrayV&& parsed) {
    target = ToArray<Expression>(std::move(parsed));
}
// An empty argument list is refused here, before make_op is asked to choose by operator and
// arguments.
void transform(Op<Expression, true>& target, vq::core::OpV&& parsed) {
    if (parsed.arguments.empty())
        throw InvalidExpressions1();
    target = vq::core::make_op(parsed.op, std::move(parsed.arguments));
}
void transform(Accum<Expression>& target, vq::core::AccumV&& parsed) {
    reduce(target, std::move(parsed));
}
void transform(Extrema<Expression>& target, vq::core::ExtremaV&& parsed) {
    reduce(target, std::move(parsed));
}
void transform(Call<Expression, vq::core::Function>& target, vq::core::CallFunctionV&& parsed) {
    call(target, std::move(parsed));
}
void transform(Call<Expression, zvx::BasicVxIdPath<1>>& target, vq::core::CallPathV&& parsed) {
    call(target, std::move(parsed));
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
    // One template serves every alternative of TagDataV, so an added alternative needs no code
    // here as long as a TagData can be constructed from it.
    template <class Kind>
    TagData operator()(Kind const& kind) const {
        return TagData(kind);
    }
};

} // namespace

void transform(Der& target, DerV&& parsed) {
    target = Der(parsed.order, std::move(parsed.operand));
}
void transform(Dot& target, DotV const& parsed) {
    target = Dot(parsed.path, parsed.order);
}
// One or two expressions are accepted, and any other count throws. Each move takes a different
// element, so the order in which the arguments are evaluated doesn't matter.
void transform(Integ& target, IntegV&& parsed) {
    switch (parsed.size()) {
    case 1:
        target = Integ(std::move(parsed[0]));
        return;
    case 2:
        target = Integ(std::move(parsed[0]), std::move(parsed[1]));
        return;
    default:
        throw lang::core::IncorrectSyntax("Integ");
    }
}
// DelayV is the same vector type as IntegV, but here three or four expressions are accepted.
void transform(Delay& target, DelayV&& parsed) {
    switch (parsed.size()) {
    case 3:
        target = Delay(std::move(parsed[0]), std::move(parsed[1]), std::move(parsed[2]));
        return;
    case 4:
        target = Delay(std::move(parsed[0]), std::move(parsed[1]), std::move(parsed[2]),
                       std::move(parsed[3]));
        return;
    default:
        throw lang::core::IncorrectSyntax("Delay");
    }
}
void transform(Function& target, FunctionV&& parsed) {
    target =
        Function(std::move(parsed.parameters), std::move(parsed.body), std::move(parsed.braceList));
}
void transform(TransferFunction& target, TransferFunctionV&& parsed) {
    target = TransferFunction(std::move(parsed.path), std::move(parsed.numerator),
                              std::move(parsed.denominator), std::move(parsed.operand));
}
void transform(Edge& target, EdgeV&& parsed) {
    target = Edge(std::move(parsed));
}
void transform(Last& target, LastV&& parsed) {
    target = Last(std::move(parsed));
}
void transform(Update& target, UpdateV&& parsed) {
    target = Update(std::move(parsed.function), std::move(parsed.first), std::move(parsed.second));
}
// The period is checked while the Positive is constructed, so a period of 0 throws before the
// target changes; the offset gets no check in this function.
void transform(Sample& target, SampleV const& parsed) {
    target = Sample(zvx::Positive<double>(parsed.period), parsed.offset);
}
void transform(Assertion& target, AssertionV&& parsed) {
    target = Assertion(std::move(parsed.condition), std::move(parsed.asserts));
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
// Only the chosen branch runs, so the expression is moved once and the optional is dereferenced
// only when it is filled.
void transform(Expression& target, ParenthesizedV&& parsed) {
    target = parsed.tagData
                 ? Expression(Tag(std::move(parsed.expression), std::move(*parsed.tagData)))
                 : std::move(parsed.expression);
}

// A path with a container or an index is never a lone identifier, so it is ruled out before any
// text is scanned.
bool names_real_literal(lang::core::ValuePath const& path) {
    zvx::VxId const* id = path.tail().name().identifier();
    if (!id || !path.container().empty() || path.tail().index())
        return false;
    std::string const name = id->str(); // the scanner reads a string's iterators
    auto end = name.begin();
    // scan_real advances end, so it must run before the comparison, which && guarantees. For "inf"
    // the scan reaches the end and the result is true; for "infx" it can't take the x, so the
    // result is false.
    return parse::detail::scan_real(end, name.end()) && end == name.end();
}

} // namespace core
} // namespace vq

// Pairs with the extern template declaration in the header, which keeps including files from
// instantiating the grammar themselves; a different iterator type would need its own
// instantiation.
template struct vq::core::PrimaryExpressionGrammar<vq::parse::Iterator>;

/*
 * Turns an expression tree into text that the parse tests compare with expected strings, so a
 * change of spelling here changes what those tests see. The printer for expressions picks a branch
 * by the alternative held and calls itself on the operands, so text is built from the leaves up.
 * The helpers in the unnamed namespace handle operators, comma lists, functions, tag data and
 * paths. Several of them call back into the expression printer, which is possible before its
 * definition because the header declares it. No state is kept between calls.
 */
#include "ExpressionPrinter.hpp"

#include <zvx/Utf.hpp>

namespace vq {
namespace testing {
namespace {

using core::Expression;

// Prints each item through the expression printer, unlike the stream-based helper for names and
// numbers below. An empty range gives empty text, so a call without arguments ends in "()".
template <class Items>
std::string list(Items const& items) {
    std::string out;
    // Naming the element type as Expression selects the expression overload of the printer, not
    // the one for asserts. The separator depends on whether text has been gathered yet: a, b gives
    // "a", then "a, b".
    for (Expression const& item : items)
        out += (out.empty() ? "" : ", ") + tree(item);
    return out;
}

// Chooses between infix and call notation by the operator's format string and the number of
// operands. The infix form brings its own parentheses, which is how the output shows grouping: for
// -a * b the left operand prints as "uminus(a)" and the whole as "(uminus(a) * b)".
std::string op_node(lang::core::tmpl::Op<Expression, true> const& node) {
    std::ostringstream name;
    name << node.id();
    std::string const format = lang::core::op::format(node.id());
    auto const& operands = node.operands();
    // Infix needs exactly two operands, as an accumulating operator may hold three and the third
    // would be lost. The format must also begin with "%0 ". From "%0 + %1", seven characters long,
    // the substring starts at 2 and takes 3, leaving " + " with its spaces, so the placeholders at
    // both ends must be two characters each.
    if (operands.size() == 2 && format.rfind("%0 ", 0) == 0)
        return "(" + tree(operands[0]) + format.substr(2, format.size() - 4) + tree(operands[1]) +
               ")";
    // Unary operators, longer operand lists and formats that do not start with the first operand
    // end here, such as "transpose(a)".
    return name.str() + "(" + list(operands) + ")";
}

// Serves element types that have a stream operator, such as sizes, origins and parameter names.
template <class Items>
std::string joined(Items const& items) {
    std::ostringstream out;
    char const* separator = "";
    // The comma operator makes both actions one loop body: the separator is empty for the first
    // item and ", " from then on, so nothing trails the last one.
    for (auto const& item : items)
        out << separator << item, separator = ", ";
    return out.str();
}

// The body gets parentheses here besides those an infix body adds: parameters x, y with body x + y
// and no brace list give "@(x, y)((x + y)){}". The braces stay even when empty.
std::string function(core::Function const& f) {
    return "@(" + joined(f.parameters()) + ")(" + tree(f.body()) + "){" + list(f.brace_list()) +
           "}";
}

// The angle brackets keep a list holding one origin distinct from a lone origin. A kind that no
// branch names yields empty text.
std::string tag_data(core::TagData const& data) {
    std::ostringstream out;
    if (data.get_if<core::NoEvent>())
        out << "noevent";
    else if (data.get_if<core::Timerep>())
        out << "timerep";
    else if (data.get_if<core::ChartTransition>())
        out << "chart_transition";
    else if (auto const* origin = data.get_if<core::Origin>())
        out << *origin;
    else if (auto const* origins = data.get_if<core::Origins1>())
        out << "<" << joined(*origins) << ">";
    else if (auto const* required = data.get_if<core::RequireVariability>())
        out << "require<" << required->variability() << ">";
    else if (auto const* asserts = data.get_if<core::NoImplicitAsserts>())
        out << "no_implicit_asserts<" << asserts->fp_type() << ">";
    return out.str();
}

// Both path kinds print through their own stream operators, with no mark telling which kind was
// held.
std::string general_path(core::GeneralValuePath const& path) {
    std::ostringstream out;
    if (auto const* value = path.get_if<lang::core::ValuePath>())
        out << *value;
    else if (auto const* subsystem = path.get_if<core::SubsystemValuePath>())
        out << *subsystem;
    return out.str();
}

} // namespace

std::string tree(core::Assert const& a) {
    std::ostringstream out;
    // The message is held as UTF-16 and must become UTF-8 before it can go into a narrow stream.
    // Quotes inside the id or message are not escaped here.
    out << tree(a.condition()) << " " << a.type() << " \"" << a.message_id() << "\" \""
        << zvx::utf16_to_utf8(a.message().str()) << "\"";
    // Each tag brings its own leading space, so an assert without tags ends at the closing quote.
    for (zvx::VxId const& tag : a.tags())
        out << " #" << tag;
    return out.str();
}

// Recursion follows the nesting of the tree, so stack use grows with its depth.
std::string tree(Expression const& e) {
    std::ostringstream out;
    // A lookup gives null unless that alternative is held, so the chain stops at the one that
    // matches. Index, extract and call forms add no parentheses around themselves, since their
    // brackets already delimit them; conditionals do. An alternative without a branch falls to the
    // end and prints its numeric id, so a new one shows up in a test's output instead of
    // vanishing.
    if (auto const* c = e.get_if<lang::core::Constant>())
        out << *c;
    else if (auto const* path = e.get_if<lang::core::ValuePath>())
        out << *path;
    else if (auto const* path = e.get_if<core::SubsystemValuePath>())
        out << *path;
    else if (auto const* node = e.get_if<lang::core::tmpl::Op<Expression, true>>())
        out << op_node(*node);
    else if (auto const* node = e.get_if<lang::core::tmpl::BlockIndex<Expression>>())
        out << tree(node->operands()[0]) << "#[" << tree(node->operands()[1]) << "]";
    else if (auto const* node = e.get_if<lang::core::tmpl::ArrayIndex<Expression>>())
        out << tree(node->indexed()) << "@[" << list(node->indices().list()) << "]";
    else if (auto const* node = e.get_if<lang::core::tmpl::ScalarIndex<Expression>>())
        out << tree(node->indexed()) << "[" << list(node->indices().list()) << "]";
    else if (auto const* node = e.get_if<lang::core::tmpl::Extract<Expression>>())
        out << tree(node->extracted()) << "{" << node->position() << "}";
    else if (auto const* node = e.get_if<lang::core::tmpl::Conditional<Expression>>())
        out << "(" << tree(node->operands()[0]) << " ? " << tree(node->operands()[1]) << " : "
            << tree(node->operands()[2]) << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::ArrayConditional<Expression>>())
        out << "(" << tree(node->operands()[0]) << " .? " << tree(node->operands()[1]) << " : "
            << tree(node->operands()[2]) << ")";
    else if (e.get_if<core::Time>())
        out << "$time";
    else if (e.get_if<core::StartTime>())
        out << "$start_time";
    else if (e.get_if<core::InitialEvent>())
        out << "$initial";
    else if (auto const* node = e.get_if<lang::core::Colon>())
        out << "colon<" << joined(*node) << ">";
    else if (auto const* node = e.get_if<lang::core::Eye>())
        out << "eye<" << node->type() << ", " << joined(node->size()) << ">";
    else if (auto const* node = e.get_if<lang::core::UniformArray>())
        out << "fill<" << node->value() << ", " << joined(node->size()) << ">";
    else if (auto const* node = e.get_if<lang::core::tmpl::Concatenate<Expression>>())
        out << "cat<" << node->dimension() << ">(" << list(node->operands().list()) << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::Join<Expression>>())
        out << "join(" << list(node->operands().list()) << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::Reshape<Expression>>())
        out << "reshape<" << joined(node->size()) << ">(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::Repmat<Expression>>())
        out << "repmat<" << joined(node->size()) << ">(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::Conversion<Expression>>())
        out << "cast<" << node->type() << ">(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::ToArray<Expression>>())
        out << "to_array(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::Accum<Expression>>())
        out << node->kind() << "<" << node->dimension() << ">(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::Extrema<Expression>>())
        out << node->kind() << "<" << node->dimension() << ">(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<core::Der>())
        out << "der<" << node->order() << ">(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<core::Dot>())
        out << "dot<" << general_path(node->path()) << ", " << node->order() << ">";
    else if (auto const* node = e.get_if<core::Integ>())
        out << "integ(" << list(node->operands()) << ")";
    else if (auto const* node = e.get_if<core::Delay>())
        out << "delay(" << list(node->operands()) << ")";
    else if (auto const* node = e.get_if<core::TransferFunction>())
        out << "tf<" << node->path() << ", " << function(node->numerator()) << ", "
            << function(node->denominator()) << ">(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<core::Edge>())
        out << "edge(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<core::Last>())
        out << "last(" << tree(node->operand()) << ")";
    else if (auto const* node = e.get_if<core::Update>())
        out << "update<" << function(node->function()) << ">(" << tree(node->first()) << ", "
            << tree(node->second()) << ")";
    else if (auto const* node = e.get_if<core::Sample>())
        out << "sample(" << node->period().value() << ", " << node->offset() << ")";
    else if (auto const* node = e.get_if<lang::core::tmpl::Call<Expression, core::Function>>())
        out << function(node->callee()) << "(" << list(node->arguments()) << ")";
    else if (auto const* node =
                 e.get_if<lang::core::tmpl::Call<Expression, zvx::BasicVxIdPath<1>>>())
        out << "@" << node->callee() << "(" << list(node->arguments()) << ")";
    else if (auto const* node = e.get_if<core::Assertion>()) {
        out << "assert " << tree(node->condition()) << " {";
        // Each assert is preceded by a space and the closing brace has its own, so an empty list
        // prints as "{ }".
        for (core::Assert const& a : node->asserts())
            out << " " << tree(a);
        out << " }";
    } else if (auto const* node = e.get_if<core::Tag>())
        out << "(" << tree(node->expression()) << ")$[" << tag_data(node->data()) << "]";
    else
        out << "<alternative " << e.id() << ">";
    return out.str();
}

} // namespace testing
} // namespace vq

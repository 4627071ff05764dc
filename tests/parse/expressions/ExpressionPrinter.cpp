#include "ExpressionPrinter.hpp"

namespace vq {
namespace testing {
namespace {

using core::Expression;

std::string list(core::Expressions const& items) {
    std::string out;
    for (Expression const& item : items)
        out += (out.empty() ? "" : ", ") + tree(item);
    return out;
}

std::string op_node(lang::core::tmpl::Op<Expression, true> const& node) {
    std::ostringstream name;
    name << node.id();
    std::string const format = lang::core::op::format(node.id());
    auto const& operands = node.operands();
    if (operands.size() == 2 && format.rfind("%0 ", 0) == 0)
        return "(" + tree(operands[0]) + format.substr(2, format.size() - 4) + tree(operands[1]) +
               ")";
    return name.str() + "(" + list(operands) + ")";
}

} // namespace

std::string tree(Expression const& e) {
    std::ostringstream out;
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
    else
        out << "<alternative " << e.id() << ">";
    return out.str();
}

} // namespace testing
} // namespace vq

/*
 * Ties each conditional keyword to the function that builds its node. One table serves both ends
 * of the parse: its keywords fill the symbols that the grammar matches, and the id such a match
 * yields later selects the builder for the parsed parts.
 */
#include <vq/expr/parse/impl/ConditionalGrammarDef.hpp>

#include <vq/expr/parse/impl/KeywordTable.hpp>

#include <utility>

namespace vq {
namespace core {
namespace {

using lang::core::ConditionalId;

// One row of the table; build takes the condition, the then-expression and the else-expression, in
// that order.
struct ConditionalForm {
    ConditionalId id;
    std::string (*keyword)();
    Expression (*build)(Expression, Expression, Expression);
};

// The one table of the two conditionals, in id order.
ConditionalForm const kConditionalForms[] = {
    {ConditionalId::Conditional, lang::core::conditional_keyword, make_conditional},
    {ConditionalId::ArrayConditional, lang::core::array_conditional_keyword,
     make_array_conditional},
};

} // namespace

std::string conditional_keyword() {
    return "?";
}
std::string array_conditional_keyword() {
    return ".?";
}

Expression make_conditional(Expression c, Expression t, Expression e) {
    return Expression(lang::core::tmpl::Conditional<Expression>(
        operands_of(std::move(c), std::move(t), std::move(e))));
}

Expression make_array_conditional(Expression c, Expression t, Expression e) {
    return Expression(lang::core::tmpl::ArrayConditional<Expression>(
        operands_of(std::move(c), std::move(t), std::move(e))));
}

void add_conditional_keywords(boost::spirit::qi::symbols<char, ConditionalId>& table) {
    for (ConditionalForm const& form : kConditionalForms)
        parse::add_keyword(table, form.keyword(), form.id);
}

void transform(Expression& out, ConditionalV&& parsed) {
    // Without a keyword the condition is the whole result, and no node is put around it.
    if (!parsed.branches) {
        out = std::move(parsed.condition);
        return;
    }
    ConditionalBranchesV& branches = *parsed.branches;
    // The id is used as the index, so the rows must stay in the numeric order of ConditionalId,
    // starting at 0; swapped rows would build the wrong node.
    out = kConditionalForms[static_cast<int>(branches.id)].build(
        std::move(parsed.condition), std::move(branches.then), std::move(branches.otherwise));
}

} // namespace core
} // namespace vq

template struct vq::core::ConditionalGrammar<vq::parse::Iterator>;

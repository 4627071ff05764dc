#include <vq/expr/parse/impl/ConditionalGrammarDef.hpp>

#include <vq/expr/parse/impl/KeywordTable.hpp>

#include <utility>

namespace vq {
namespace core {
namespace {

using lang::core::ConditionalId;

struct ConditionalForm {
    ConditionalId id;
    std::string (*keyword)();
    Expression (*build)(Expression const&, Expression const&, Expression const&);
};

// The one table of the two conditionals, in id order.
ConditionalForm const kConditionalForms[] = {
    {ConditionalId::Conditional, lang::core::conditional_keyword, make_conditional},
    {ConditionalId::ArrayConditional, lang::core::array_conditional_keyword,
     make_array_conditional},
};

Expressions operands(Expression const& c, Expression const& t, Expression const& e) {
    return Expressions{c, t, e};
}

} // namespace

std::string conditional_keyword() {
    return "?";
}
std::string array_conditional_keyword() {
    return ".?";
}

Expression make_conditional(Expression const& c, Expression const& t, Expression const& e) {
    return Expression(lang::core::tmpl::Conditional<Expression>(operands(c, t, e)));
}

Expression make_array_conditional(Expression const& c, Expression const& t, Expression const& e) {
    return Expression(lang::core::tmpl::ArrayConditional<Expression>(operands(c, t, e)));
}

void add_conditional_keywords(boost::spirit::qi::symbols<char, ConditionalId>& table) {
    for (ConditionalForm const& form : kConditionalForms)
        parse::add_keyword(table, form.keyword(), form.id);
}

void transform(Expression& out, ConditionalV&& parsed) {
    if (!parsed.branches) {
        out = std::move(parsed.condition);
        return;
    }
    ConditionalBranchesV const& branches = *parsed.branches;
    out = kConditionalForms[static_cast<int>(branches.id)].build(parsed.condition, branches.then,
                                                                 branches.otherwise);
}

} // namespace core
} // namespace vq

template struct vq::core::ConditionalGrammar<vq::parse::Iterator>;

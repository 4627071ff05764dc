#include <vq/expr/parse/impl/ExpressionGrammarDef.hpp>

#include <lang/core/ConstantOps.hpp>
#include <lang/core/Type.hpp>

#include <boost/make_shared.hpp>
#include <boost/regex.hpp>

namespace vq {
namespace core {

using lang::core::op::Id;

namespace expression_detail {
namespace {

// The token of a template captured by pattern, "" when the whole template does not match it.
std::string captured_token(Id op, boost::regex const& pattern) {
    std::string const format = lang::core::op::format(op);
    boost::smatch match;
    return boost::regex_match(format, match, pattern) ? match.str(1) : std::string();
}

} // namespace

void derive_infix_levels(std::vector<std::string>& tokens, LevelMap& levels) {
    static boost::regex const infix("%0 *(\\S*) *%1", boost::regex::perl);
    tokens.assign(lang::core::op::count, std::string());
    for (int i = 0; i < lang::core::op::count; ++i) {
        Id const op = static_cast<Id>(i);
        std::string const format = lang::core::op::format(op);
        boost::smatch match;
        if (!boost::regex_match(format, match, infix))
            continue;
        tokens[i] = match.str(1);
        levels[lang::core::op::precidence(op)].push_back(op);
    }
}

std::string prefix_token(Id op) {
    static boost::regex const prefix("(.*)%0", boost::regex::perl);
    return captured_token(op, prefix);
}

std::string postfix_token(Id op) {
    static boost::regex const postfix("%0(.*)", boost::regex::perl);
    return captured_token(op, postfix);
}

} // namespace expression_detail

lang::core::tmpl::Op<Expression, true> make_op(Id op, Expressions const& operands) {
    lang::core::tmpl::Op<Expression, true> node(op, operands);
    if (lang::core::accum::from_base(op) == lang::core::accum::None &&
        lang::core::op::arity(op) != operands.size())
        throw lang::core::InvalidOpArity(op, operands.size());
    return node;
}

void fold_infix(Expression& out, InfixChainV const& chain) {
    auto const& rest = chain.rest;
    if (rest.empty()) {
        out = chain.first;
        return;
    }
    if (lang::core::op::binding(rest.front().first) == 2) {
        Expression acc = rest.back().second;
        for (std::size_t k = rest.size() - 1; k >= 1; --k)
            acc = Expression(make_op(rest[k].first, Expressions{rest[k - 1].second, acc}));
        out = Expression(make_op(rest.front().first, Expressions{chain.first, acc}));
        return;
    }
    Expression acc = chain.first;
    for (auto const& [op, operand] : rest)
        acc = Expression(make_op(op, Expressions{acc, operand}));
    out = acc;
}

namespace {

// Builds the node one postfix element makes of the expression before it.
struct PostfixApplier : boost::static_visitor<Expression> {
    Expression const& current;

    explicit PostfixApplier(Expression const& c)
        : current(c) {}

    Expression operator()(BlockIndexV const& index) const {
        return Expression(
            lang::core::tmpl::BlockIndex<Expression>(Expressions{current, index.value}));
    }
    Expression operator()(ArrayIndexV const& index) const {
        return Expression(lang::core::tmpl::ArrayIndex<Expression>(
            index.value, boost::make_shared<Expression>(current)));
    }
    Expression operator()(ScalarIndexV const& index) const {
        return Expression(lang::core::tmpl::ScalarIndex<Expression>(
            index.value, boost::make_shared<Expression>(current)));
    }
    Expression operator()(ExtractV const& extract) const {
        return Expression(lang::core::tmpl::Extract<Expression>(
            boost::make_shared<Expression>(current), extract.value));
    }
    Expression operator()(Id op) const { return Expression(make_op(op, Expressions{current})); }
};

} // namespace

Expression apply_postfix(PostfixElementV const& element, Expression const& current) {
    return boost::apply_visitor(PostfixApplier(current), element);
}

void apply_postfix_chain(Expression& out, PostfixExpressionV const& parsed) {
    Expression result = parsed.primary;
    for (PostfixElementV const& element : parsed.elements)
        result = apply_postfix(element, result);
    out = result;
}

void apply_prefix(Expression& out, PrefixOpV const& parsed) {
    if (lang::core::ambiguous_op(parsed.op) && parsed.operand.id() == 0) {
        lang::core::Constant const& constant = parsed.operand.get<lang::core::Constant>();
        if (lang::core::value_type(constant).id() == 1) {
            out = Expression(lang::core::apply(parsed.op, constant));
            return;
        }
    }
    out = Expression(make_op(parsed.op, Expressions{parsed.operand}));
}

void transform(Expression& out, InfixChainV const& chain) {
    fold_infix(out, chain);
}
void transform(Expression& out, PostfixExpressionV const& parsed) {
    apply_postfix_chain(out, parsed);
}
void transform(Expression& out, PrefixOpV const& parsed) {
    apply_prefix(out, parsed);
}

} // namespace core
} // namespace vq

template struct vq::core::ExpressionGrammar<vq::parse::Iterator>;

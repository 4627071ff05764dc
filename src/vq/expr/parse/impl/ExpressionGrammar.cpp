/*
 * Turns what the expression rules have read into Expression nodes, and instantiates the grammar
 * for the parser's iterator. Infix chains, prefix operators and postfix elements each arrive as a
 * small parsed value whose operands are moved into the new node. Operator nodes pass through one
 * operand count check, so a wrong count leaves the parse as an exception and not as a failed
 * match.
 */
#include <vq/expr/parse/impl/ExpressionGrammarDef.hpp>

#include <lang/core/ConstantOps.hpp>
#include <lang/core/Type.hpp>

#include <utility>

namespace vq {
namespace core {

using lang::core::op::Id;

namespace expression_detail {

LevelMap infix_levels() {
    LevelMap levels;
    for (int i = 0; i < lang::core::op::count; ++i) {
        Id const op = static_cast<Id>(i);
        if (lang::core::op::tokens(op).infixLevel)
            levels[lang::core::op::precidence(op)].push_back(op);
    }
    return levels;
}

} // namespace expression_detail

namespace {

using OpNode = lang::core::tmpl::Op<Expression, true>;

// The node, once its operand count is one its operator takes.
OpNode checked(OpNode node) {
    std::size_t const count = node.operands().size();
    // An operator with an accumulating form takes any operand count here; for the others the count
    // must equal the arity exactly.
    if (lang::core::accum::from_base(node.id()) == lang::core::accum::None &&
        lang::core::op::arity(node.id()) != count)
        throw lang::core::InvalidOpArity(node.id(), count);
    return node;
}

} // namespace

OpNode make_op(Id op, Expressions operands) {
    return checked(OpNode(op, std::move(operands)));
}

void fold_infix(Expression& out, InfixChainV&& chain) {
    auto& rest = chain.rest;
    if (rest.empty()) {
        out = std::move(chain.first);
        return;
    }
    // The first operator decides for the whole chain. With binding 2, a op1 b op2 c starts from c,
    // makes op2(b, c) at k = 1, then op1(a, op2(b, c)). The loop ends before index 0 because that
    // operator's left operand is chain.first, not an element of rest.
    if (lang::core::op::binding(rest.front().first) == 2) {
        Expression acc = std::move(rest.back().second);
        for (std::size_t k = rest.size() - 1; k >= 1; --k)
            acc = Expression(
                checked(OpNode(rest[k].first, std::move(rest[k - 1].second), std::move(acc))));
        out =
            Expression(checked(OpNode(rest.front().first, std::move(chain.first), std::move(acc))));
        return;
    }
    // Any other binding groups from the left: a op1 b op2 c becomes op2(op1(a, b), c).
    Expression acc = std::move(chain.first);
    for (auto& [op, operand] : rest)
        acc = Expression(checked(OpNode(op, std::move(acc), std::move(operand))));
    out = std::move(acc);
}

namespace {

// Builds the node one postfix element makes of the expression before it, which it takes over.
struct PostfixApplier : boost::static_visitor<Expression> {
    // Refers to the parameter of apply_postfix and is moved from, so an applier serves for one
    // visit only.
    Expression& current;

    explicit PostfixApplier(Expression& c)
        : current(c) {}

    Expression operator()(BlockIndexV const& index) const {
        return Expression(
            lang::core::tmpl::BlockIndex<Expression>(operands_of(std::move(current), index.value)));
    }
    Expression operator()(ArrayIndexV const& index) const {
        return Expression(
            lang::core::tmpl::ArrayIndex<Expression>(index.value, std::move(current)));
    }
    Expression operator()(ScalarIndexV const& index) const {
        return Expression(
            lang::core::tmpl::ScalarIndex<Expression>(index.value, std::move(current)));
    }
    Expression operator()(ExtractV const& extract) const {
        return Expression(lang::core::tmpl::Extract<Expression>(std::move(current), extract.value));
    }
    Expression operator()(Id op) const {
        return Expression(checked(OpNode(op, std::move(current))));
    }
};

} // namespace

Expression apply_postfix(PostfixElementV const& element, Expression current) {
    return boost::apply_visitor(PostfixApplier(current), element);
}

void apply_prefix(Expression& out, PrefixOpV&& parsed) {
    // The id test must come before the get, which reads the operand as a Constant.
    if (lang::core::ambiguous_op(parsed.op) && parsed.operand.id() == 0) {
        lang::core::Constant const& constant = parsed.operand.get<lang::core::Constant>();
        if (lang::core::value_type(constant).id() == 1) {
            out = Expression(lang::core::apply(parsed.op, constant));
            return;
        }
    }
    out = Expression(checked(OpNode(parsed.op, std::move(parsed.operand))));
}

void transform(Expression& out, PrefixOpV&& parsed) {
    apply_prefix(out, std::move(parsed));
}

} // namespace core
} // namespace vq

// Matches the extern template declaration in the header, which keeps including files from
// instantiating the grammar's members implicitly.
template struct vq::core::ExpressionGrammar<vq::parse::Iterator>;

// An operator node holds its one or two operands itself, and an index or extraction node its
// indexed expression: making one from operands already made takes the node's block and nothing
// more. Longer operand lists of accumulating operators are kept whole.

#include <kernel/zvx/AllocationCount.hpp>

#include <vq/core/Expression.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace {

using lang::core::op::Id;
using vq::core::Expression;
using vq::core::Expressions;
using Op = lang::core::tmpl::Op<Expression, true>;

// An operand of its own: the operator applied to the empty tuple.
Expression operand(Id id) {
    return Expression(Op(id, Expression()));
}

TEST(NodeStorage, OperatorIndexAndExtractionNodesTakeOneBlockEach) {
    Expression const a = operand(Id::Sin);
    Expression const b = operand(Id::Cos);
    vq::core::Expressions1 const indices(vq::core::operands_of(b));
    struct Case {
        char const* form;
        std::function<Expression()> make;
    };
    std::vector<Case> const cases = {
        {"-a", [&] { return Expression(Op(Id::Uminus, a)); }},
        {"a + b", [&] { return Expression(Op(Id::Plus, a, b)); }},
        {"a[b]", [&] { return Expression(lang::core::tmpl::ArrayIndex<Expression>(indices, a)); }},
        {"a@[b]",
         [&] { return Expression(lang::core::tmpl::ScalarIndex<Expression>(indices, a)); }},
        {"a{2}", [&] { return Expression(lang::core::tmpl::Extract<Expression>(a, 2)); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.form);
        std::size_t const before = allocation_count();
        Expression const node = c.make();
        EXPECT_EQ(allocation_count() - before, 1u);
    }
}

TEST(NodeStorage, OperatorNodesKeepTheirOperandsThroughCopiesAndMoves) {
    std::vector<Expression> const all = {operand(Id::Sin), operand(Id::Cos), operand(Id::Tan),
                                         operand(Id::Sin), operand(Id::Exp)};
    for (std::size_t count = 0; count < all.size(); ++count) {
        SCOPED_TRACE(count);
        Expressions const operands(all.begin(), all.begin() + static_cast<long>(count));
        Op const node(Id::Plus, operands);
        auto const expect_operands = [&](Op const& op) {
            EXPECT_EQ(op.id(), Id::Plus);
            ASSERT_EQ(op.operands().size(), count);
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(op.operands()[i], all[i]);
        };
        expect_operands(node);
        Op copy = node;
        expect_operands(copy);
        EXPECT_EQ(copy, node);
        Op const moved = std::move(copy);
        expect_operands(moved);
        Op assigned(Id::Minus, all[0], all[1]);
        assigned = moved;
        expect_operands(assigned);
        EXPECT_EQ(assigned, node);
        EXPECT_EQ(Expression(assigned), Expression(node));
        // One operand more, or another operator, makes another node.
        EXPECT_NE(
            Op(Id::Plus, Expressions(all.begin(), all.begin() + static_cast<long>(count + 1))),
            node);
        EXPECT_NE(Op(Id::Times, operands), node);
    }
}

} // namespace

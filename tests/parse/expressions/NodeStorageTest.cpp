// An operator node holds its one or two operands itself, and an index or extraction node its
// indexed expression: making one from operands already made takes the node's block and nothing
// more. Longer operand lists of accumulating operators are kept whole. A value path's expression
// takes no node: it holds the path's own storage.

#include <kernel/zvx/AllocationCount.hpp>
#include <parse/paths/PathTestSupport.hpp>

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

lang::core::ValuePath value_path(char const* container, char const* tail) {
    using vq::testing::id;
    return vq::testing::value({vq::testing::element(id(container))}, vq::testing::tail(id(tail)));
}

TEST(NodeStorage, AValuePathExpressionHoldsThePathsStorage) {
    lang::core::ValuePath path = value_path("a", "x");
    std::size_t const before = allocation_count();
    Expression const expression(path);
    EXPECT_EQ(allocation_count() - before, 0u);
    EXPECT_EQ(expression.id(), Expression::id_of<lang::core::ValuePath>);
    ASSERT_NE(expression.get_if<lang::core::ValuePath>(), nullptr);
    EXPECT_TRUE(expression.get<lang::core::ValuePath>().shares_storage_with(path));
    EXPECT_EQ(expression.get_if<Op>(), nullptr);
    // The storage lives while an expression holds it, the path gone.
    path = lang::core::ValuePath();
    EXPECT_EQ(expression.get<lang::core::ValuePath>(), value_path("a", "x"));
    // The default path is a path too.
    Expression const defaultPath{lang::core::ValuePath()};
    EXPECT_EQ(defaultPath.id(), Expression::id_of<lang::core::ValuePath>);
    EXPECT_EQ(defaultPath.get<lang::core::ValuePath>(), lang::core::ValuePath());
    EXPECT_NE(defaultPath, Expression());
}

// Copies, moves and assignments between expressions of paths and of nodes keep every value; a
// moved-from expression is the empty tuple constant.
TEST(NodeStorage, PathAndNodeExpressionsCopyMoveAndCompareAlike) {
    Expression const path(value_path("a", "x"));
    Expression const equalPath(value_path("a", "x"));
    Expression const otherPath(value_path("a", "y"));
    Expression const node = operand(Id::Sin);
    EXPECT_EQ(path, equalPath);
    EXPECT_FALSE(path.get<lang::core::ValuePath>().shares_storage_with(
        equalPath.get<lang::core::ValuePath>()));
    EXPECT_NE(path, otherPath);
    EXPECT_NE(path, node);
    EXPECT_NE(node, path);
    for (Expression const* original : {&path, &node}) {
        Expression copy = *original;
        EXPECT_EQ(copy, *original);
        Expression moved = std::move(copy);
        EXPECT_EQ(moved, *original);
        EXPECT_EQ(copy, Expression());
        for (Expression const* other : {&otherPath, &node, &path}) {
            Expression assigned = *other;
            assigned = moved;
            EXPECT_EQ(assigned, *original);
            assigned = *other;
            EXPECT_EQ(assigned, *other);
        }
        EXPECT_EQ(Expression(Op(Id::Plus, moved, path)).get<Op>().operands()[0], *original);
    }
}

} // namespace

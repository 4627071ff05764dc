#pragma once

// The language's expression nodes, as templates over the expression type that holds them.

#include <lang/core/ExpressionError.hpp>
#include <lang/core/Op.hpp>

#include <zvx/SharedVector.hpp>

#include <boost/shared_ptr.hpp>

#include <string>
#include <utility>

namespace lang {
namespace core {

enum class ConditionalId : int { Conditional = 0, ArrayConditional = 1 };

// The keywords of the two conditionals.
inline std::string conditional_keyword() {
    return "?";
}
inline std::string array_conditional_keyword() {
    return ".?";
}

namespace tmpl {

// A reference-counted list of expressions in text order; the default is the shared empty list.
template <class E>
class Expressions : public zvx::SharedVector<E> {
public:
    using zvx::SharedVector<E>::SharedVector;
    Expressions() noexcept = default;
};

// The list of exactly the expressions given, in order, moved in where they are rvalues: a node
// built from operands that nothing else holds takes them over without touching their counts.
template <class E, class... Items>
Expressions<E> expressions_of(Items&&... items) {
    Expressions<E> list;
    list.reserve(sizeof...(Items));
    (list.emplace_back(std::forward<Items>(items)), ...);
    return list;
}

// A list of expressions that holds at least one.
template <class E>
class Expressions1 {
public:
    // One default expression, so that a default-made list keeps the invariant; all default
    // lists share one block, since every try of an index form starts from one.
    Expressions1()
        : mList(single_default()) {}
    explicit Expressions1(Expressions<E> list)
        : mList(std::move(list)) {
        if (mList.empty())
            throw InvalidExpressions1();
    }

    Expressions<E> const& list() const noexcept { return mList; }
    std::size_t size() const noexcept { return mList.size(); }
    auto begin() const noexcept { return mList.begin(); }
    auto end() const noexcept { return mList.end(); }

    friend bool operator==(Expressions1 const& a, Expressions1 const& b) {
        return a.mList == b.mList;
    }
    friend bool operator!=(Expressions1 const& a, Expressions1 const& b) { return !(a == b); }

private:
    static Expressions<E> const& single_default() {
        static Expressions<E> const list{E()};
        return list;
    }

    Expressions<E> mList;
};

// A node of an operator and its operands, left operand first.
template <class E, bool Checked>
class Op {
public:
    Op() noexcept = default;
    Op(op::Id id, Expressions<E> operands)
        : mId(id)
        , mOperands(std::move(operands)) {}

    op::Id id() const noexcept { return mId; }
    Expressions<E> const& operands() const noexcept { return mOperands; }

    friend bool operator==(Op const& a, Op const& b) {
        return a.mId == b.mId && a.mOperands == b.mOperands;
    }
    friend bool operator!=(Op const& a, Op const& b) { return !(a == b); }

private:
    op::Id mId = op::Uminus;
    Expressions<E> mOperands;
};

// x#[i]: the operands are [x, i].
template <class E>
class BlockIndex {
public:
    BlockIndex() noexcept = default;
    explicit BlockIndex(Expressions<E> operands)
        : mOperands(std::move(operands)) {}

    Expressions<E> const& operands() const noexcept { return mOperands; }

    friend bool operator==(BlockIndex const& a, BlockIndex const& b) {
        return a.mOperands == b.mOperands;
    }
    friend bool operator!=(BlockIndex const& a, BlockIndex const& b) { return !(a == b); }

private:
    Expressions<E> mOperands;
};

// An operand held through a shared pointer, so that copies of a node share it. Equal when both
// hold the same expression or equal ones.
template <class E>
class SharedOperand {
public:
    SharedOperand() noexcept = default;
    explicit SharedOperand(boost::shared_ptr<E> operand) noexcept
        : mOperand(std::move(operand)) {}

    // A default-made node's operand is the default expression.
    E const& get() const {
        static E const none;
        return mOperand ? *mOperand : none;
    }

    friend bool operator==(SharedOperand const& a, SharedOperand const& b) {
        return a.mOperand == b.mOperand || a.get() == b.get();
    }
    friend bool operator!=(SharedOperand const& a, SharedOperand const& b) { return !(a == b); }

private:
    boost::shared_ptr<E> mOperand;
};

// An index list applied to an indexed expression; Tag tells x@[...] from x[...].
template <class E, class Tag>
class IndexNode {
public:
    IndexNode() = default;
    IndexNode(Expressions1<E> indices, boost::shared_ptr<E> indexed)
        : mIndices(std::move(indices))
        , mIndexed(std::move(indexed)) {}

    Expressions1<E> const& indices() const noexcept { return mIndices; }
    E const& indexed() const { return mIndexed.get(); }

    friend bool operator==(IndexNode const& a, IndexNode const& b) {
        return a.mIndices == b.mIndices && a.mIndexed == b.mIndexed;
    }
    friend bool operator!=(IndexNode const& a, IndexNode const& b) { return !(a == b); }

private:
    Expressions1<E> mIndices;
    SharedOperand<E> mIndexed;
};

struct ArrayIndexTag {};
struct ScalarIndexTag {};

template <class E>
using ArrayIndex = IndexNode<E, ArrayIndexTag>;
template <class E>
using ScalarIndex = IndexNode<E, ScalarIndexTag>;

// x{n}: element n of a tuple.
template <class E>
class Extract {
public:
    Extract() = default;
    Extract(boost::shared_ptr<E> extracted, unsigned long position)
        : mExtracted(std::move(extracted))
        , mPosition(position) {}

    E const& extracted() const { return mExtracted.get(); }
    unsigned long position() const noexcept { return mPosition; }

    friend bool operator==(Extract const& a, Extract const& b) {
        return a.mPosition == b.mPosition && a.mExtracted == b.mExtracted;
    }
    friend bool operator!=(Extract const& a, Extract const& b) { return !(a == b); }

private:
    SharedOperand<E> mExtracted;
    unsigned long mPosition = 0;
};

// c ? t : e (Id Conditional) or c .? t : e (Id ArrayConditional): the operands are [c, t, e].
template <class E, ConditionalId Id>
class ConditionalNode {
public:
    ConditionalNode() noexcept = default;
    explicit ConditionalNode(Expressions<E> operands)
        : mOperands(std::move(operands)) {}

    Expressions<E> const& operands() const noexcept { return mOperands; }

    friend bool operator==(ConditionalNode const& a, ConditionalNode const& b) {
        return a.mOperands == b.mOperands;
    }
    friend bool operator!=(ConditionalNode const& a, ConditionalNode const& b) { return !(a == b); }

private:
    Expressions<E> mOperands;
};

template <class E>
using Conditional = ConditionalNode<E, ConditionalId::Conditional>;
template <class E>
using ArrayConditional = ConditionalNode<E, ConditionalId::ArrayConditional>;

} // namespace tmpl
} // namespace core
} // namespace lang

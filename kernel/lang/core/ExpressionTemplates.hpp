#pragma once

// The language's expression nodes, as templates over the expression type that holds them.

#include <lang/core/ExpressionError.hpp>
#include <lang/core/Op.hpp>

#include <zvx/SharedVector.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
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

// A read-only view of operands held elsewhere, in text order.
template <class E>
class OperandRange {
public:
    OperandRange(E const* first, std::size_t size) noexcept
        : mFirst(first)
        , mSize(size) {}

    std::size_t size() const noexcept { return mSize; }
    bool empty() const noexcept { return mSize == 0; }
    E const* begin() const noexcept { return mFirst; }
    E const* end() const noexcept { return mFirst + mSize; }
    E const& operator[](std::size_t i) const noexcept { return mFirst[i]; }
    E const& front() const noexcept { return mFirst[0]; }
    E const& back() const noexcept { return mFirst[mSize - 1]; }

    friend bool operator==(OperandRange const& a, OperandRange const& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator!=(OperandRange const& a, OperandRange const& b) { return !(a == b); }

private:
    E const* mFirst;
    std::size_t mSize;
};

// A node of an operator and its operands, left operand first. Up to two operands, all that an
// operator without an accumulating form takes, are held in the node itself, so that the node
// needs no block of its own for them; the longer lists of accumulating operators are shared.
template <class E, bool Checked>
class Op {
public:
    Op() noexcept
        : mId(op::Uminus)
        , mHeld(0) {}
    Op(op::Id id, E operand) noexcept
        : mId(id)
        , mHeld(1) {
        ::new (static_cast<void*>(&mStorage.inlined[0])) E(std::move(operand));
    }
    Op(op::Id id, E left, E right) noexcept
        : mId(id)
        , mHeld(2) {
        ::new (static_cast<void*>(&mStorage.inlined[0])) E(std::move(left));
        ::new (static_cast<void*>(&mStorage.inlined[1])) E(std::move(right));
    }
    Op(op::Id id, Expressions<E> operands) noexcept
        : mId(id) {
        if (operands.size() > kInlineOperands) {
            mHeld = kListed;
            ::new (static_cast<void*>(&mStorage.list)) Expressions<E>(std::move(operands));
            return;
        }
        mHeld = static_cast<std::uint32_t>(operands.size());
        for (std::uint32_t i = 0; i < mHeld; ++i)
            ::new (static_cast<void*>(&mStorage.inlined[i])) E(operands[i]);
    }
    Op(Op const& other) noexcept { hold_operands_of(other); }
    Op(Op&& other) noexcept { hold_operands_of(std::move(other)); }
    Op& operator=(Op other) noexcept {
        destroy_operands();
        hold_operands_of(std::move(other));
        return *this;
    }
    ~Op() { destroy_operands(); }

    op::Id id() const noexcept { return mId; }
    OperandRange<E> operands() const noexcept {
        if (mHeld == kListed)
            return {mStorage.list.data(), mStorage.list.size()};
        return {mStorage.inlined, mHeld};
    }

    friend bool operator==(Op const& a, Op const& b) {
        return a.mId == b.mId && a.operands() == b.operands();
    }
    friend bool operator!=(Op const& a, Op const& b) { return !(a == b); }

private:
    using List = Expressions<E>;
    static constexpr std::uint32_t kInlineOperands = 2;
    // mHeld's value when the operands are in the shared list.
    static constexpr std::uint32_t kListed = kInlineOperands + 1;

    // Copies other's operands into this node, or moves them where other is an rvalue.
    template <class Source>
    void hold_operands_of(Source&& other) noexcept {
        mId = other.mId;
        mHeld = other.mHeld;
        if (mHeld == kListed) {
            ::new (static_cast<void*>(&mStorage.list))
                Expressions<E>(std::forward<Source>(other).mStorage.list);
            return;
        }
        for (std::uint32_t i = 0; i < mHeld; ++i)
            ::new (static_cast<void*>(&mStorage.inlined[i]))
                E(std::forward<Source>(other).mStorage.inlined[i]);
    }
    void destroy_operands() noexcept {
        if (mHeld == kListed) {
            mStorage.list.~List();
            return;
        }
        for (std::uint32_t i = 0; i < mHeld; ++i)
            mStorage.inlined[i].~E();
    }

    op::Id mId;
    std::uint32_t mHeld; // the number of operands held inline, or kListed
    union Storage {
        Storage() noexcept {}
        ~Storage() {}
        E inlined[kInlineOperands];
        Expressions<E> list;
    } mStorage;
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

// An index list applied to an indexed expression; Tag tells x@[...] from x[...].
template <class E, class Tag>
class IndexNode {
public:
    IndexNode() = default;
    IndexNode(Expressions1<E> indices, E indexed)
        : mIndices(std::move(indices))
        , mIndexed(std::move(indexed)) {}

    Expressions1<E> const& indices() const noexcept { return mIndices; }
    E const& indexed() const noexcept { return mIndexed; }

    friend bool operator==(IndexNode const& a, IndexNode const& b) {
        return a.mIndices == b.mIndices && a.mIndexed == b.mIndexed;
    }
    friend bool operator!=(IndexNode const& a, IndexNode const& b) { return !(a == b); }

private:
    Expressions1<E> mIndices;
    E mIndexed;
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
    Extract(E extracted, unsigned long position)
        : mExtracted(std::move(extracted))
        , mPosition(position) {}

    E const& extracted() const noexcept { return mExtracted; }
    unsigned long position() const noexcept { return mPosition; }

    friend bool operator==(Extract const& a, Extract const& b) {
        return a.mPosition == b.mPosition && a.mExtracted == b.mExtracted;
    }
    friend bool operator!=(Extract const& a, Extract const& b) { return !(a == b); }

private:
    E mExtracted;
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

#pragma once

#include <lang/core/Constant.hpp>
#include <lang/core/ExpressionTemplates.hpp>
#include <lang/core/Path.hpp>

#include <vq/core/ExpressionForms.hpp>
#include <vq/core/SubsystemValuePath.hpp>

#include <zvx/BadGet.hpp>
#include <zvx/SharedCount.hpp>
#include <zvx/SmallBlockRelease.hpp>
#include <zvx/VxIdPath.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace vq {
namespace core {

class Expression;

// $time
class Time {
public:
    friend bool operator==(Time, Time) noexcept { return true; }
    friend bool operator!=(Time, Time) noexcept { return false; }
};

// $start_time
class StartTime {
public:
    friend bool operator==(StartTime, StartTime) noexcept { return true; }
    friend bool operator!=(StartTime, StartTime) noexcept { return false; }
};

// The initial event.
class InitialEvent {
public:
    friend bool operator==(InitialEvent, InitialEvent) noexcept { return true; }
    friend bool operator!=(InitialEvent, InitialEvent) noexcept { return false; }
};

namespace detail {
template <class... Ts>
struct TypeList {};
template <class T, class List>
struct IndexOf;
template <class T, class... Ts>
struct IndexOf<T, TypeList<T, Ts...>> : std::integral_constant<std::size_t, 0> {};
template <class T, class U, class... Ts>
struct IndexOf<T, TypeList<U, Ts...>>
    : std::integral_constant<std::size_t, 1 + IndexOf<T, TypeList<Ts...>>::value> {};
template <class T, class List>
struct Contains : std::false_type {};
template <class T, class... Ts>
struct Contains<T, TypeList<Ts...>> : std::disjunction<std::is_same<T, Ts>...> {};
} // namespace detail

// One expression: an immutable node in shared, reference-counted storage, so a copy is a count
// increment. It holds exactly one of the alternatives below; id() is the alternative's position.
// The handle is one pointer and the count lives in the node, so that the operand lists and nodes
// a model is made of take as little memory as the allocator allows. A value path, the form a
// model holds most of, needs no node: the handle is the path itself.
class Expression {
public:
    using Alternatives = detail::TypeList<
        lang::core::Constant, lang::core::ValuePath, SubsystemValuePath,
        lang::core::tmpl::Op<Expression, true>, lang::core::tmpl::BlockIndex<Expression>,
        lang::core::tmpl::ArrayIndex<Expression>, lang::core::tmpl::ScalarIndex<Expression>,
        lang::core::tmpl::Extract<Expression>, lang::core::tmpl::Conditional<Expression>,
        lang::core::tmpl::ArrayConditional<Expression>, Time, StartTime, InitialEvent,
        lang::core::Colon, lang::core::Eye, lang::core::UniformArray,
        lang::core::tmpl::Concatenate<Expression>, lang::core::tmpl::Join<Expression>,
        lang::core::tmpl::Reshape<Expression>, lang::core::tmpl::Repmat<Expression>,
        lang::core::tmpl::Conversion<Expression>, lang::core::tmpl::ToArray<Expression>,
        lang::core::tmpl::Accum<Expression>, lang::core::tmpl::Extrema<Expression>, Der, Dot, Integ,
        Delay, TransferFunction, Edge, Last, Update, Sample,
        lang::core::tmpl::Call<Expression, Function>,
        lang::core::tmpl::Call<Expression, zvx::BasicVxIdPath<1>>, Assertion, Tag>;

    template <class T>
    static constexpr bool is_alternative = detail::Contains<T, Alternatives>::value;
    template <class T>
    static constexpr unsigned long id_of = detail::IndexOf<T, Alternatives>::value;

    // The empty tuple constant; neither allocates nor throws.
    Expression() noexcept = default;
    template <class T, class = std::enable_if_t<is_alternative<T>>>
    Expression(T alternative);
    Expression(Expression const& other) noexcept
        : mHeld(other.word()) {
        if (zvx::CountedBlock const* held = block())
            held->count.retain();
    }
    Expression(Expression&& other) noexcept
        : mHeld(std::exchange(other.mHeld.node.word, default_word())) {}
    Expression& operator=(Expression other) noexcept {
        std::swap(mHeld.node.word, other.mHeld.node.word);
        return *this;
    }
    // Inlined wherever an expression is dropped, as the count decrement it mostly is; the
    // compilers otherwise call it, which costs parsing about a fiftieth of its time.
    [[gnu::always_inline]] ~Expression() {
        zvx::CountedBlock const* held = block();
        if (held && held->count.release())
            destroy(held, holds_path());
    }

    // The position of the alternative held, 0 for a constant.
    unsigned long id() const noexcept;
    // The alternative held; throws zvx::BadGet when it is another.
    template <class T>
    T const& get() const;
    template <class T>
    T const* get_if() const noexcept;

    friend bool operator==(Expression const& a, Expression const& b);
    friend bool operator!=(Expression const& a, Expression const& b) { return !(a == b); }

private:
    struct Node;
    static Node const& default_node() noexcept;
    // The node of an expression that holds no path.
    Node const& node() const noexcept;
    [[noreturn]] static void throw_bad_get(unsigned long requested);
    // Destroys the storage held, a path's or a node, whose last holder let it go.
    static void destroy(zvx::CountedBlock const* held, bool path) noexcept;

    // The storage held: null for the default node and the default path.
    zvx::CountedBlock const* block() const noexcept {
        return reinterpret_cast<zvx::CountedBlock const*>(word_bits() & ~kNodeBit);
    }
    bool holds_path() const noexcept { return (word_bits() & kNodeBit) == 0; }
    std::uintptr_t word_bits() const noexcept {
        return reinterpret_cast<std::uintptr_t>(mHeld.node.word);
    }
    zvx::CountedBlock const* word() const noexcept { return mHeld.node.word; }
    static zvx::CountedBlock const* default_word() noexcept {
        return reinterpret_cast<zvx::CountedBlock const*>(kNodeBit);
    }

    // The one word an expression is: a path's storage's address, as the path holds it, or a
    // node's address with this bit set (the address, aligned as its count is, has it clear).
    static constexpr std::uintptr_t kNodeBit = 1;
    struct NodeWord {
        zvx::CountedBlock const* word;
    };
    // The word is only ever written as the node's member. The path's member is the same pointer
    // (the two share their first member), so get<ValuePath>() hands out that path to read in
    // place; nothing writes or destroys it as a path.
    union Held {
        explicit Held(zvx::CountedBlock const* word = default_word()) noexcept
            : node{word} {}
        ~Held() {}
        NodeWord node;
        lang::core::ValuePath path;
    };
    static_assert(std::is_standard_layout_v<lang::core::ValuePath> &&
                      sizeof(lang::core::ValuePath) == sizeof(NodeWord),
                  "a value path is one pointer, as a node's word is");
    Held mHeld;
};

namespace detail {

// An alternative kept in a block of its own, so that the rare large forms do not make every node
// as large as they are.
template <class T>
class Boxed {
public:
    explicit Boxed(T value)
        : mValue(std::make_unique<T const>(std::move(value))) {}

    T const& get() const noexcept { return *mValue; }

    friend bool operator==(Boxed const& a, Boxed const& b) { return a.get() == b.get(); }

private:
    std::unique_ptr<T const> mValue;
};

// How a node stores an alternative: in place up to this size, boxed beyond it.
constexpr std::size_t kInlineAlternativeBytes = 24;
template <class T>
using Stored = std::conditional_t<(sizeof(T) > kInlineAlternativeBytes), Boxed<T>, T>;

template <class T>
T const& stored_value(T const& value) noexcept {
    return value;
}
template <class T>
T const& stored_value(Boxed<T> const& value) noexcept {
    return value.get();
}

template <class List>
struct VariantOf;
template <class... Ts>
struct VariantOf<TypeList<Ts...>> {
    using type = std::variant<Ts...>;
};
template <class List>
struct StoredVariantOf;
template <class... Ts>
struct StoredVariantOf<TypeList<Ts...>> {
    using type = std::variant<Stored<Ts>...>;
};

} // namespace detail

using Expressions = lang::core::tmpl::Expressions<Expression>;
using Expressions1 = lang::core::tmpl::Expressions1<Expression>;

// The operand list of exactly the expressions given, moved in where they are rvalues.
template <class... Items>
Expressions operands_of(Items&&... items) {
    return lang::core::tmpl::expressions_of<Expression>(std::forward<Items>(items)...);
}

} // namespace core
} // namespace vq

// The forms that hold expressions, now that class Expression is complete.
#include <vq/core/CalculusForms.hpp>
#include <vq/core/Tag.hpp>

namespace vq {
namespace core {

// A node releases its operands itself: a chain of operators or postfix elements can be far deeper
// than a thread's stack allows the nested destructors to go.
struct Expression::Node : zvx::CountedBlock {
    using Value = detail::StoredVariantOf<Alternatives>::type;

    template <class T>
    explicit Node(T&& alternative)
        : value(std::in_place_type<detail::Stored<std::decay_t<T>>>, std::forward<T>(alternative)) {
    }
    Node(Node const&) = delete;
    Node& operator=(Node const&) = delete;
    ~Node();

    // The default node, which no handle owns, is never counted.
    union {
        Value value;
    };
};

template <class T, class>
Expression::Expression(T alternative) {
    if constexpr (std::is_same_v<T, lang::core::ValuePath>) {
        mHeld.node.word = alternative.release_storage();
    } else {
        zvx::CountedBlock const* node = new Node(std::move(alternative));
        mHeld.node.word = reinterpret_cast<zvx::CountedBlock const*>(
            reinterpret_cast<std::uintptr_t>(node) | kNodeBit);
    }
}

inline Expression::Node const& Expression::node() const noexcept {
    zvx::CountedBlock const* held = block();
    return held ? static_cast<Node const&>(*held) : default_node();
}

inline unsigned long Expression::id() const noexcept {
    return holds_path() ? id_of<lang::core::ValuePath> : node().value.index();
}

template <class T>
T const* Expression::get_if() const noexcept {
    if constexpr (std::is_same_v<T, lang::core::ValuePath>) {
        return holds_path() ? &mHeld.path : nullptr;
    } else {
        if (holds_path())
            return nullptr;
        auto const* stored = std::get_if<detail::Stored<T>>(&node().value);
        return stored ? &detail::stored_value(*stored) : nullptr;
    }
}

template <class T>
T const& Expression::get() const {
    if (T const* alternative = get_if<T>())
        return *alternative;
    throw_bad_get(id_of<T>);
}

} // namespace core
} // namespace vq

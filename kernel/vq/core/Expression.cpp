/*
 * Carries the parts of an expression handle that need the complete node type: releasing storage,
 * reporting a wrong alternative, and equality. Operator and postfix chains can nest deeper than
 * the stack allows, so both release and comparison turn that depth into loops. Release keeps
 * per-thread state shared by nested node destructors, while comparison walks two chains in step
 * and recurses only into the operands beside them.
 */
#include <vq/core/Expression.hpp>

#include <lang/core/Op.hpp>

#include <new>
#include <utility>
#include <vector>

namespace vq {
namespace core {
Expression::Node::~Node() {
    // Nodes released inside this many nested node destructors are destroyed directly; deeper
    // ones are handed to the outermost destructor, which destroys them one after another.
    constexpr int kDirectReleaseDepth = 64;
    // Counts the node destructors now running on this thread. The pointer beside it is set only
    // while an outermost one runs, and leads to that one's local list.
    static thread_local int releaseDepth = 0;
    static thread_local std::vector<Value>* deferredValues = nullptr;

    if (releaseDepth == kDirectReleaseDepth) {
        try {
            deferredValues->push_back(std::move(value));
        } catch (std::bad_alloc const&) {
            // Without memory to defer, release directly: deeper, but nothing leaks.
        }
        // The value sits in an anonymous union, so nothing destroys it implicitly. Both exits must
        // do so, here even after its contents were moved out.
        value.~Value();
        return;
    }
    std::vector<Value> deferred;
    if (releaseDepth == 0)
        deferredValues = &deferred;
    ++releaseDepth;
    value.~Value();
    if (releaseDepth == 1) {
        // The depth is still 1 here, so each deferred value gets a fresh allowance. In a chain of
        // 200 solely owned nodes, the first 64 nest, the 65th defers its value, and releasing that
        // value nests nodes 66 to 128 before the 129th defers again.
        while (!deferred.empty()) {
            // Taken out of the list before it is destroyed, because its destruction may append to
            // the same list.
            Value const next = std::move(deferred.back());
            deferred.pop_back();
        }
        deferredValues = nullptr;
    }
    --releaseDepth;
}

Expression::Node const& Expression::default_node() noexcept {
    // Reached through node() when the handle's word is the bare node bit. That word has no block,
    // so copies and destructors leave this node alone.
    static Node const node(lang::core::Constant{});
    return node;
}

void Expression::destroy(zvx::CountedBlock const* held, bool path) noexcept {
    if (path) {
        lang::core::ValuePath::destroy_storage(held);
    } else {
        // The cast restores the type the block was created with, so that the node destructor above
        // runs.
        delete static_cast<Node const*>(held);
        zvx::released_small_block();
    }
}

// The names are indexed by id_of, so they must keep the order of Alternatives: a failed get of Op
// passes 3 and reports "Op". The assertion checks only the count, not the order.
void Expression::throw_bad_get(unsigned long requested) {
    static char const* const names[] = {"Constant",
                                        "ValuePath",
                                        "SubsystemValuePath",
                                        "Op",
                                        "BlockIndex",
                                        "ArrayIndex",
                                        "ScalarIndex",
                                        "Extract",
                                        "Conditional",
                                        "ArrayConditional",
                                        "Time",
                                        "StartTime",
                                        "InitialEvent",
                                        "Colon",
                                        "Eye",
                                        "UniformArray",
                                        "Concatenate",
                                        "Join",
                                        "Reshape",
                                        "Repmat",
                                        "Conversion",
                                        "ToArray",
                                        "Accum",
                                        "Extrema",
                                        "Der",
                                        "Dot",
                                        "Integ",
                                        "Delay",
                                        "TransferFunction",
                                        "Edge",
                                        "Last",
                                        "Update",
                                        "Sample",
                                        "FunctionCall",
                                        "PathCall",
                                        "Assertion",
                                        "Tag"};
    static_assert(sizeof(names) / sizeof(names[0]) ==
                  std::variant_size_v<detail::VariantOf<Alternatives>::type>);
    throw zvx::BadGet(names[requested]);
}

namespace {

// One step of a comparison along a chain of two expressions of the same form: whether they are
// chain forms at all, whether everything but the operand the chain continues through is equal,
// and that operand of each (null when the step compared them whole).
struct ChainStep {
    bool isChain;
    bool equal = false;
    Expression const* nextA = nullptr;
    Expression const* nextB = nullptr;
};

template <class IndexForm>
ChainStep index_step(IndexForm const& a, IndexForm const& b) {
    return {true, a.indices() == b.indices(), &a.indexed(), &b.indexed()};
}

// Chains of infix operators and of postfix elements are the forms whose depth no nesting limit
// bounds: they are followed along their chain operand, the rest is compared by recursion.
ChainStep chain_step(Expression const& a, Expression const& b) {
    using Op = lang::core::tmpl::Op<Expression, true>;
    if (Op const* x = a.get_if<Op>()) {
        // Throws unless both hold the same form, so the caller compares ids first.
        Op const& y = b.get<Op>();
        auto const xs = x->operands();
        auto const ys = y.operands();
        if (x->id() != y.id() || xs.size() != ys.size() || xs.empty())
            return {true, x->id() == y.id() && xs == ys};
        // Binding 2 folds to the right: a op b op c is op(a, op(b, c)), followed through the last
        // operand. Otherwise it is op(op(a, b), c), followed through the first.
        std::size_t const chain = lang::core::op::binding(x->id()) == 2 ? xs.size() - 1 : 0;
        for (std::size_t i = 0; i < xs.size(); ++i)
            if (i != chain && xs[i] != ys[i])
                return {true, false};
        return {true, true, &xs[chain], &ys[chain]};
    }
    if (auto const* x = a.get_if<lang::core::tmpl::BlockIndex<Expression>>()) {
        Expressions const& xs = x->operands();
        Expressions const& ys = b.get<lang::core::tmpl::BlockIndex<Expression>>().operands();
        if (xs.size() != 2 || ys.size() != 2)
            return {true, xs == ys};
        return {true, xs[1] == ys[1], &xs[0], &ys[0]};
    }
    if (auto const* x = a.get_if<lang::core::tmpl::ArrayIndex<Expression>>())
        return index_step(*x, b.get<lang::core::tmpl::ArrayIndex<Expression>>());
    if (auto const* x = a.get_if<lang::core::tmpl::ScalarIndex<Expression>>())
        return index_step(*x, b.get<lang::core::tmpl::ScalarIndex<Expression>>());
    if (auto const* x = a.get_if<lang::core::tmpl::Extract<Expression>>()) {
        auto const& y = b.get<lang::core::tmpl::Extract<Expression>>();
        return {true, x->position() == y.position(), &x->extracted(), &y.extracted()};
    }
    return {false};
}

} // namespace

bool operator==(Expression const& a, Expression const& b) {
    Expression const* x = &a;
    Expression const* y = &b;
    for (;;) {
        // Equal words mean shared storage, or two defaults, so whole shared subtrees are skipped.
        if (x->word() == y->word())
            return true;
        if (x->id() != y->id())
            return false;
        // Must come before node() is used below, which would treat a path's storage as a node.
        if (x->holds_path())
            return x->get<lang::core::ValuePath>() == y->get<lang::core::ValuePath>();
        ChainStep const step = chain_step(*x, *y);
        if (!step.isChain)
            return x->node().value == y->node().value;
        // A null operand means the step already compared everything, so its result is final.
        if (!step.equal || !step.nextA)
            return step.equal;
        x = step.nextA;
        y = step.nextB;
    }
}

} // namespace core
} // namespace vq

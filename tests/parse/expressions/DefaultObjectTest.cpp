// Every try of a primary alternative starts from a default object of its type, so making one
// must neither throw nor allocate.

#include <kernel/zvx/AllocationCount.hpp>

#include <vq/core/Expression.hpp>
#include <vq/core/System.hpp>
#include <vq/core/TransformInfo.hpp>
#include <vq/core/Value.hpp>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// The forms whose default object holds a block that the first default builds and every later one
// shares: a list of one default expression, a callee path of one default identifier. Making the
// first may throw std::bad_alloc; making any other copies the shared block and cannot throw.
template <class T>
constexpr bool kSharesDefaultBlock = false;
template <class E, class Tag>
constexpr bool kSharesDefaultBlock<lang::core::tmpl::IndexNode<E, Tag>> = true;
template <class E>
constexpr bool kSharesDefaultBlock<lang::core::tmpl::Concatenate<E>> = true;
template <class E>
constexpr bool kSharesDefaultBlock<lang::core::tmpl::Join<E>> = true;
template <class E, unsigned long N>
constexpr bool kSharesDefaultBlock<lang::core::tmpl::Call<E, zvx::BasicVxIdPath<N>>> = true;

template <class T>
std::size_t allocations_of_default() {
    static_assert(std::is_nothrow_default_constructible<T>::value || kSharesDefaultBlock<T>,
                  "making a default object cannot throw");
    [[maybe_unused]] T const warmUp{}; // a first use may build a shared block once
    std::size_t const before = allocation_count();
    { [[maybe_unused]] T const object{}; }
    return allocation_count() - before;
}

// The list object only serves to deduce Ts.
template <class... Ts>
std::vector<std::size_t> allocations_per_alternative(vq::core::detail::TypeList<Ts...>) {
    // Braces evaluate their entries from left to right, so the measurements run one after another
    // and entry i belongs to the i-th type. The vector's own storage falls outside each measured
    // span.
    return {allocations_of_default<Ts>()...};
}

TEST(DefaultObjects, NoExpressionAlternativeAllocatesItsDefaultObject) {
    std::vector<std::size_t> const counts =
        allocations_per_alternative(vq::core::Expression::Alternatives());
    // The index is the position in the list of alternatives, which names the culprit in a failure
    // message.
    for (std::size_t id = 0; id < counts.size(); ++id)
        EXPECT_EQ(counts[id], 0u) << "alternative " << id;
    EXPECT_EQ(allocations_of_default<vq::core::Expression>(), 0u);
}

TEST(DefaultObjects, NoValueKindOrSystemEntryAllocatesItsDefaultObject) {
    std::vector<std::size_t> const counts = allocations_per_alternative(vq::core::Value::Kinds());
    for (std::size_t id = 0; id < counts.size(); ++id)
        EXPECT_EQ(counts[id], 0u) << "value kind " << id;
    // The 11 is the number of types listed; adding a type without raising it makes the two vectors
    // differ in length and the test fail.
    EXPECT_EQ(
        allocations_per_alternative(
            vq::core::detail::TypeList<vq::core::Value, vq::core::Observable,
                                       vq::core::SubsystemInstance, vq::core::Equation,
                                       vq::core::ConstraintEquation, vq::core::InitialEquation,
                                       vq::core::Event, vq::core::Zc, vq::core::Assert,
                                       vq::core::Origin, vq::core::TransformInfo>()),
        std::vector<std::size_t>(11, 0u));
}

} // namespace

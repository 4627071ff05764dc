/*
 * Compares the two value kinds whose equality needs more than a plain == on each field, and raises
 * the error when Value::get asks for a kind that is not held.
 */
#include <vq/core/Value.hpp>

#include <zvx/SameReal.hpp>

#include <zvx/BadGet.hpp>

#include <algorithm>

namespace vq {
namespace core {

bool operator==(Delayed const& a, Delayed const& b) {
    return std::equal(std::begin(a.mExpressions), std::end(a.mExpressions),
                      std::begin(b.mExpressions)) &&
           a.mOrigin == b.mOrigin;
}

bool operator==(SampleHit const& a, SampleHit const& b) noexcept {
    return a.mFirst == b.mFirst && zvx::same_real(a.mSecond, b.mSecond);
}

void Value::throw_bad_get(unsigned long requested) {
    // The names follow the order of Value::Kinds, since requested is a position in it: a failed
    // get<Mode>() passes 6 and reports "Mode". The assertion below checks the count, not the
    // order.
    static char const* const names[] = {"ConstantValue", "Parameter",    "DerivedParameter",
                                        "Continuous",    "Discrete",     "Input",
                                        "Mode",          "Delayed",      "DiscreteExplicit",
                                        "Cache",         "Intermediate", "SampleHit"};
    static_assert(sizeof(names) / sizeof(names[0]) ==
                  std::variant_size_v<detail::VariantOf<Kinds>::type>);
    throw zvx::BadGet(names[requested]);
}

} // namespace core
} // namespace vq

#include <vq/core/Expression.hpp>

namespace vq {
namespace core {

Expression::Node const& Expression::default_node() noexcept {
    static Node const node{lang::core::Constant()};
    return node;
}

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

bool operator==(Expression const& a, Expression const& b) {
    return &a.node() == &b.node() || a.node().value == b.node().value;
}

} // namespace core
} // namespace vq

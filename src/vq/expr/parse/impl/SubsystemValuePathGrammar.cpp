/*
 * Converts the parsed pair into a SubsystemValuePath and provides the instantiation that the
 * header's extern template declaration relies on.
 */
#include <vq/expr/parse/impl/SubsystemValuePathGrammarDef.hpp>

namespace vq {
namespace core {

void transform(SubsystemValuePath& target, SubsystemValuePathV const& parsed) {
    target = SubsystemValuePath(SubsystemId(parsed.subsystem.elements()), parsed.value);
}

} // namespace core
} // namespace vq

template struct vq::core::SubsystemValuePathGrammar<vq::parse::Iterator>;

#include <vq/system/parse/SystemBundleGrammarDef.hpp>

namespace vq {
namespace core {

void transform(SubsystemMap& target, SubsystemsV&& parsed) {
    parsed.hand_over(target);
}

void transform(SystemBundle& target, SystemBundleV const& parsed) {
    target = SystemBundle(parsed.system, parsed.subsystems);
}

} // namespace core
} // namespace vq

template struct vq::core::SystemBundleGrammar<vq::parse::Iterator>;

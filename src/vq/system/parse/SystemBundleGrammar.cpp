/*
 * Turns parsed bundle parts into a SystemBundle and instantiates the bundle grammar for the
 * parser's iterator type.
 */
#include <vq/system/parse/SystemBundleGrammarDef.hpp>

#include <vq/system/parse/KeyedInsert.hpp>

#include <utility>

namespace vq {
namespace core {

// The identity function leaves the parsed path itself as the key.
void transform(SubsystemMap& target, SubsystemsV&& parsed) {
    insert_keyed(target, std::move(parsed), [](zvx::BasicVxIdPath<1> const& path) { return path; });
}

void transform(SystemBundle& target, SystemBundleV const& parsed) {
    target = SystemBundle(parsed.system, parsed.subsystems);
}

} // namespace core
} // namespace vq

template struct vq::core::SystemBundleGrammar<vq::parse::Iterator>;

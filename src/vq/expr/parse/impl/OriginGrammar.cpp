/*
 * Builds an Origin from its seven parsed numbers and instantiates the grammar for parse::Iterator.
 */
#include <vq/expr/parse/impl/OriginGrammarDef.hpp>

namespace vq {
namespace core {

void transform(Origin& target, OriginV const& p) {
    target = Origin(p.a, p.b, p.c, p.d, p.e, p.f, p.g);
}

} // namespace core
} // namespace vq

template struct vq::core::OriginGrammar<vq::parse::Iterator>;

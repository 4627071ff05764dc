/*
 * Makes a VxId from matched identifier text.
 */
#include <vq/expr/parse/impl/VxIdGrammarDef.hpp>

namespace zvx {

void transform(VxId& target, boost::iterator_range<vq::parse::Iterator> const& parsed) {
    // Dereferencing begin is valid because the rule matches at least one letter.
    target = detail::VxIdCheck()(&*parsed.begin(), parsed.size());
}

} // namespace zvx

template struct vq::core::VxIdGrammar<vq::parse::Iterator>;

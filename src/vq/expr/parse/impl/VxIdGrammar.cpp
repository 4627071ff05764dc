#include <vq/expr/parse/impl/VxIdGrammarDef.hpp>

namespace zvx {

void transform(VxId& target, std::string const& parsed) {
    target = detail::VxIdCheck()(parsed.data(), parsed.size());
}

} // namespace zvx

template struct vq::core::VxIdGrammar<vq::parse::Iterator>;

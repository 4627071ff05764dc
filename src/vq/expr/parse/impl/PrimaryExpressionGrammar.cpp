#include <vq/expr/parse/impl/PrimaryExpressionGrammarDef.hpp>

template struct vq::core::PrimaryExpressionGrammar<vq::parse::Iterator>;

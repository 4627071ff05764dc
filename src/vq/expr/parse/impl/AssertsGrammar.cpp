/*
 * Instantiates the grammar for a block of asserts with the parser's iterator type.
 */
#include <vq/expr/parse/impl/AssertsGrammarDef.hpp>

template struct vq::core::AssertsGrammar<vq::parse::Iterator>;

/*
 * Instantiates the test-system grammar for parse::Iterator, as the header's extern template
 * declaration requires.
 */
#include <vq/system/parse/TestSystemsGrammarDef.hpp>

template struct vq::core::TestSystemsGrammar<vq::parse::Iterator>;

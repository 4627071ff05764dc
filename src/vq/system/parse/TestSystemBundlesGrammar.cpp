/*
 * Instantiates the test-bundle grammar for parse::Iterator, as the header's extern template
 * declaration requires.
 */
#include <vq/system/parse/TestSystemBundlesGrammarDef.hpp>

template struct vq::core::TestSystemBundlesGrammar<vq::parse::Iterator>;

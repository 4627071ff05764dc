/*
 * Wires the test-bundle grammar together by passing its empty rules, along with the start rules of
 * its member grammars, to the shared define_test_entries.
 */
#pragma once

#include <vq/system/parse/TestEntryRulesDef.hpp>
#include <vq/system/parse/TestSystemBundlesGrammar.hpp>

namespace vq {
namespace core {

template <class Iterator>
TestSystemBundlesGrammar<Iterator>::TestSystemBundlesGrammar()
    : TestSystemBundlesGrammar::base_type(mTestSystemBundles) {
    // The key is the whole identifier-path rule here, whereas the test-system grammar takes a
    // single identifier.
    parse::define_test_entries(mTestBundleNote, mTestBundleNotes, mTestSystemBundle,
                               mTestSystemBundles, mVxIdPathGrammar.mVxIdPath,
                               mQuotedStringGrammar.mQuotedString,
                               mSystemBundleGrammar.mSystemBundle);
    mTestSystemBundles.name("mTestSystemBundles");
}

} // namespace core
} // namespace vq

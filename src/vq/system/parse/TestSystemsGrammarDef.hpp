/*
 * Wires the test-system grammar together through the shared define_test_entries, which fills in
 * the rules passed to it.
 */
#pragma once

#include <vq/system/parse/TestEntryRulesDef.hpp>
#include <vq/system/parse/TestSystemsGrammar.hpp>

namespace vq {
namespace core {

template <class Iterator>
TestSystemsGrammar<Iterator>::TestSystemsGrammar()
    : TestSystemsGrammar::base_type(mTestSystems) {
    // A key is one identifier, so the rule is taken from the identifier grammar nested in the path
    // grammar.
    parse::define_test_entries(mTestNote, mTestNotes, mTestSystem, mTestSystems,
                               mVxIdPathGrammar.mVxIdGrammar.mVxId,
                               mQuotedStringGrammar.mQuotedString, mSystemGrammar.mSystemFinal);
    mTestSystems.name("mTestSystems");
}

} // namespace core
} // namespace vq

/*
 * Declares the grammar that reads a collection of test bundles. The member grammars supply the
 * note key, the quoted text and the bundle body, and the rules build on them in steps from a
 * single note to the whole entry list.
 */
#pragma once

#include <vq/expr/parse/impl/QuotedStringGrammar.hpp>
#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>
#include <vq/system/parse/SystemBundleGrammar.hpp>

#include <vq/core/TestSystemBundles.hpp>

namespace vq {
namespace core {

// Test entries, each notes keyed by an identifier path, a bundle text and "---".
template <class Iterator>
struct TestSystemBundlesGrammar
    : boost::spirit::qi::grammar<Iterator, TestSystemBundles::Entries(), parse::Skipper> {
    TestSystemBundlesGrammar();

    template <class T>
    using Rule = lang::core::RuleBase<T()>;

    // Held as members because Spirit rules refer to other rules by reference, so these must live
    // as long as the rules below.
    VxIdPathGrammar<Iterator> mVxIdPathGrammar;
    QuotedStringGrammar<Iterator> mQuotedStringGrammar;
    SystemBundleGrammar<Iterator> mSystemBundleGrammar;

    Rule<TestBundleNote> mTestBundleNote;
    Rule<TestBundleNotes> mTestBundleNotes;
    Rule<TestSystemBundle> mTestSystemBundle;
    Rule<TestSystemBundles::Entries> mTestSystemBundles;
};

extern template struct TestSystemBundlesGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

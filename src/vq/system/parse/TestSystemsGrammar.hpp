/*
 * Declares the grammar that reads a collection of test systems, built in steps from a note through
 * an entry to the entry list, on top of the member grammars for keys, quoted texts and systems.
 */
#pragma once

#include <vq/expr/parse/impl/QuotedStringGrammar.hpp>
#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>
#include <vq/system/parse/SystemGrammar.hpp>

#include <vq/core/TestSystems.hpp>

namespace vq {
namespace core {

// Test entries, each notes keyed by an identifier, a system text and "---".
template <class Iterator>
struct TestSystemsGrammar
    : boost::spirit::qi::grammar<Iterator, TestSystems::Entries(), parse::Skipper> {
    TestSystemsGrammar();

    template <class T>
    using Rule = lang::core::RuleBase<T()>;

    VxIdPathGrammar<Iterator> mVxIdPathGrammar;
    QuotedStringGrammar<Iterator> mQuotedStringGrammar;
    SystemGrammar<Iterator> mSystemGrammar;

    Rule<TestNote> mTestNote;
    Rule<TestNotes> mTestNotes;
    Rule<TestSystem> mTestSystem;
    Rule<TestSystems::Entries> mTestSystems;
};

// Stops including files from instantiating the grammar implicitly; they link to the explicit
// instantiation instead.
extern template struct TestSystemsGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

/*
 * Turns text into data-model objects by pairing each target type with its own grammar and handing
 * both to parse::parse_text. Each overload keeps its grammar in a function-local static, so the
 * rules are built once and then shared, as const, by later calls from any thread.
 */
#include <vq/system/parse/SystemParse.hpp>

#include <vq/system/parse/ParseText.hpp>
#include <vq/system/parse/SystemBundleGrammar.hpp>
#include <vq/system/parse/SystemGrammar.hpp>
#include <vq/system/parse/TestSystemBundlesGrammar.hpp>
#include <vq/system/parse/TestSystemsGrammar.hpp>

namespace vq {
namespace core {

void SystemParse::operator()(std::string const& text, System& target) const {
    // Built on first use; a construction that throws is retried by the next call.
    static SystemGrammar<parse::Iterator> const grammar;
    parse::parse_text(grammar, text, target);
}

void SystemParse::operator()(std::string const& text, SystemBundle& target) const {
    static SystemBundleGrammar<parse::Iterator> const grammar;
    parse::parse_text(grammar, text, target);
}

void SystemParse::operator()(std::string const& text, TestSystems& target) const {
    static TestSystemsGrammar<parse::Iterator> const grammar;
    // The grammar's attribute is the entry sequence, not the collection class, so the parser is
    // given entries_() as its target.
    parse::parse_text(grammar, text, target.entries_());
}

void SystemParse::operator()(std::string const& text, TestSystemBundles& target) const {
    static TestSystemBundlesGrammar<parse::Iterator> const grammar;
    parse::parse_text(grammar, text, target.entries_());
}

} // namespace core
} // namespace vq

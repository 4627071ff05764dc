#include <vq/system/parse/SystemParse.hpp>

#include <vq/system/parse/ParseText.hpp>
#include <vq/system/parse/SystemBundleGrammar.hpp>
#include <vq/system/parse/SystemGrammar.hpp>
#include <vq/system/parse/TestSystemBundlesGrammar.hpp>
#include <vq/system/parse/TestSystemsGrammar.hpp>

#include <new>
#include <string>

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

namespace {

// A list with room for as many entries as the text can hold: every entry ends with "---", so no
// more than its non-overlapping occurrences. A list grown while it is read holds up to twice its
// entries when it moves them, and entries are large beside the text of an empty one; room that
// no entry fills is never written, and takes no memory but address space.
template <class Entries>
Entries room_for_entries(std::string const& text) {
    std::size_t ends = 0;
    for (std::size_t at = text.find("---"); at != std::string::npos; at = text.find("---", at + 3))
        ++ends;
    Entries entries;
    try {
        entries.reserve(ends);
    } catch (std::bad_alloc const&) {
        // Room the system will not give is left to the list's growth.
    }
    return entries;
}

} // namespace

void SystemParse::operator()(std::string const& text, TestSystems& target) const {
    static TestSystemsGrammar<parse::Iterator> const grammar;
    parse::parse_text(grammar, text, target.entries_(),
                      room_for_entries<TestSystems::Entries>(text));
}

void SystemParse::operator()(std::string const& text, TestSystemBundles& target) const {
    static TestSystemBundlesGrammar<parse::Iterator> const grammar;
    parse::parse_text(grammar, text, target.entries_(),
                      room_for_entries<TestSystemBundles::Entries>(text));
}

} // namespace core
} // namespace vq

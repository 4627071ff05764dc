/*
 * Builds an assert from its parsed parts, fills the table of assert types and instantiates the
 * grammar.
 */
#include <vq/expr/parse/impl/AssertGrammarDef.hpp>

#include <vq/expr/parse/impl/KeywordTable.hpp>

namespace vq {
namespace core {

void transform(Assert& target, AssertV const& parsed) {
    // Made completely before the swap, so target keeps its old value if the construction throws.
    Assert made(parsed.condition, parsed.type, parsed.id, parsed.message, parsed.tags);
    target.swap(made);
}

void fill_assert_types(boost::spirit::qi::symbols<char, lang::core::AssertType>& table) {
    parse::fill_table(table, lang::core::assert_types(),
                      parse::printed_text<lang::core::AssertType>);
}

} // namespace core
} // namespace vq

template struct vq::core::AssertGrammar<vq::parse::Iterator>;

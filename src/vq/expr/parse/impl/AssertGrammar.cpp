#include <vq/expr/parse/impl/AssertGrammarDef.hpp>

#include <vq/expr/parse/impl/KeywordTable.hpp>

#include <boost/lexical_cast.hpp>

namespace vq {
namespace core {

void transform(Assert& target, AssertV const& parsed) {
    Assert made(parsed.condition, parsed.type, parsed.id, parsed.message, parsed.tags);
    target.swap(made);
}

void fill_assert_types(boost::spirit::qi::symbols<char, lang::core::AssertType>& table) {
    for (lang::core::AssertType const type : lang::core::assert_types())
        parse::add_keyword(table, boost::lexical_cast<std::string>(type), type);
}

} // namespace core
} // namespace vq

template struct vq::core::AssertGrammar<vq::parse::Iterator>;

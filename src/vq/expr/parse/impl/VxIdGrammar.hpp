#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <zvx/VxId.hpp>

#include <string>

namespace zvx {

// Runs the identifier test on the matched text.
void transform(VxId& target, std::string const& parsed);

} // namespace zvx

namespace vq {
namespace core {

// An ASCII letter followed by ASCII letters, digits and underscores.
template <class Iterator>
struct VxIdGrammar : boost::spirit::qi::grammar<Iterator, zvx::VxId(), parse::Skipper> {
    VxIdGrammar();

    lang::core::RuleBase<std::string()> mIdentifierText;
    lang::core::RuleBase<zvx::VxId()> mVxId;
};

extern template struct VxIdGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

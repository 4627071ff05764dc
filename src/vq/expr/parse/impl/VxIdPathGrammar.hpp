#pragma once

#include <vq/expr/parse/impl/VxIdGrammar.hpp>

#include <zvx/VxIdPath.hpp>

#include <vector>

namespace zvx {

// The identifiers, in text order, become the path.
void transform(BasicVxIdPath<1>& target, std::vector<VxId> const& parsed);

} // namespace zvx

namespace vq {
namespace core {

// Identifiers separated by dots.
template <class Iterator>
struct VxIdPathGrammar
    : boost::spirit::qi::grammar<Iterator, zvx::BasicVxIdPath<1>(), parse::Skipper> {
    VxIdPathGrammar();

    VxIdGrammar<Iterator> mVxIdGrammar;
    lang::core::RuleBase<std::vector<zvx::VxId>()> mVxIdList;
    lang::core::RuleBase<zvx::BasicVxIdPath<1>()> mVxIdPath;
};

extern template struct VxIdPathGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

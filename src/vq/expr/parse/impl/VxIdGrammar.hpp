#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <zvx/VxId.hpp>

#include <boost/range/iterator_range_core.hpp>

namespace zvx {

// Runs the identifier test on the matched text, read in place.
void transform(VxId& target, boost::iterator_range<vq::parse::Iterator> const& parsed);

} // namespace zvx

namespace vq {
namespace core {

// An ASCII letter followed by ASCII letters, digits and underscores.
template <class Iterator>
struct VxIdGrammar : boost::spirit::qi::grammar<Iterator, zvx::VxId(), parse::Skipper> {
    VxIdGrammar();

    lang::core::RuleBase<boost::iterator_range<Iterator>()> mIdentifierText;
    lang::core::RuleBase<zvx::VxId()> mVxId;
};

extern template struct VxIdGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

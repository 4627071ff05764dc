/*
 * Declares a grammar that reads a value tail in two stages: one rule collects the name and index
 * into a plain struct, and another converts that struct to a ValueTail.
 */
#pragma once

#include <vq/expr/parse/impl/PathElementIndexGrammar.hpp>
#include <vq/expr/parse/impl/PathElementNameGrammar.hpp>

#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/optional.hpp>

namespace lang {
namespace core {

struct ValueTailV {
    PathElementName name;
    // Stays empty when no braces were written.
    boost::optional<PathElementIndex> index;
};

void transform(ValueTail& target, ValueTailV const& parsed);

} // namespace core
} // namespace lang

// The members are listed in the order in which the grammar's sequence fills them, so both must
// change together.
BOOST_FUSION_ADAPT_STRUCT(lang::core::ValueTailV, name, index)

namespace vq {
namespace core {

// A name and, optionally, an element index in braces.
template <class Iterator>
struct ValueTailGrammar
    : boost::spirit::qi::grammar<Iterator, lang::core::ValueTail(), parse::Skipper> {
    ValueTailGrammar();

    PathElementNameGrammar<Iterator> mPathElementNameGrammar;
    PathElementIndexGrammar<Iterator> mPathElementIndexGrammar;
    lang::core::RuleBase<lang::core::ValueTailV()> mValueTailV;
    lang::core::RuleBase<lang::core::ValueTail()> mValueTail;
};

extern template struct ValueTailGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

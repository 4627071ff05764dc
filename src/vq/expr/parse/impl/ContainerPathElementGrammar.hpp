#pragma once

#include <vq/expr/parse/impl/PathElementIndexGrammar.hpp>
#include <vq/expr/parse/impl/PathElementNameGrammar.hpp>

#include <boost/fusion/include/adapt_struct.hpp>

namespace lang {
namespace core {

// A name and its element index, the default element index unless one was written.
struct ContainerPathElementV {
    PathElementName name;
    PathElementIndex index;
};

void transform(ContainerPathElement& target, ContainerPathElementV const& parsed);

} // namespace core
} // namespace lang

BOOST_FUSION_ADAPT_STRUCT(lang::core::ContainerPathElementV, name, index)

namespace vq {
namespace core {

// A name and, optionally, an element index in parentheses.
template <class Iterator>
struct ContainerPathElementGrammar
    : boost::spirit::qi::grammar<Iterator, lang::core::ContainerPathElement(), parse::Skipper> {
    ContainerPathElementGrammar();

    PathElementNameGrammar<Iterator> mPathElementNameGrammar;
    PathElementIndexGrammar<Iterator> mPathElementIndexGrammar;
    lang::core::RuleBase<lang::core::ContainerPathElementV()> mContainerPathElementV;
    lang::core::RuleBase<lang::core::ContainerPathElement()> mContainerPathElement;
};

extern template struct ContainerPathElementGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

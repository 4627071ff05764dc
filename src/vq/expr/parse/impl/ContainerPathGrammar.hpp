#pragma once

#include <vq/expr/parse/impl/ContainerPathElementGrammar.hpp>

#include <vector>

namespace lang {
namespace core {

void transform(ContainerPath& target, std::vector<ContainerPathElement> const& parsed);

} // namespace core
} // namespace lang

namespace vq {
namespace core {

// Container path elements separated by dots; matches the empty text as the empty path.
template <class Iterator>
struct ContainerPathGrammar
    : boost::spirit::qi::grammar<Iterator, lang::core::ContainerPath(), parse::Skipper> {
    ContainerPathGrammar();

    ContainerPathElementGrammar<Iterator> mContainerPathElementGrammar;
    lang::core::RuleBase<std::vector<lang::core::ContainerPathElement>()> mContainerPathElements;
    lang::core::RuleBase<lang::core::ContainerPath()> mContainerPath;
};

extern template struct ContainerPathGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

#pragma once

#include <vq/expr/parse/impl/Rule.hpp>

#include <lang/core/Path.hpp>

#include <vector>

namespace lang {
namespace core {

// The first number is the element index, the others the array size.
void transform(PathElementIndex& target, std::vector<unsigned long> const& parsed);

} // namespace core
} // namespace lang

namespace vq {
namespace core {

// Two or more unsigned numbers separated by commas.
template <class Iterator>
struct PathElementIndexGrammar
    : boost::spirit::qi::grammar<Iterator, lang::core::PathElementIndex(), parse::Skipper> {
    PathElementIndexGrammar();

    lang::core::RuleBase<std::vector<unsigned long>()> mIndexNumbers;
    lang::core::RuleBase<lang::core::PathElementIndex()> mPathElementIndex;
};

extern template struct PathElementIndexGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

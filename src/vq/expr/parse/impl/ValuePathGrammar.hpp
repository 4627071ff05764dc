#pragma once

#include <vq/expr/parse/impl/ContainerPathElementGrammar.hpp>
#include <vq/expr/parse/impl/ValueTailGrammar.hpp>

#include <boost/fusion/include/adapt_struct.hpp>

#include <vector>

namespace lang {
namespace core {

struct ValuePathV {
    std::vector<ContainerPathElement> containerElements;
    ValueTail tail;
};

void transform(ValuePath& target, ValuePathV const& parsed);

} // namespace core
} // namespace lang

BOOST_FUSION_ADAPT_STRUCT(lang::core::ValuePathV, containerElements, tail)

namespace lang {
namespace core {

// Container path elements each followed by a dot, then a value tail: a name is a container path
// element exactly when a dot and another name follow it.
template <class Iterator>
struct ValuePathGrammar : boost::spirit::qi::grammar<Iterator, ValuePath(), vq::parse::Skipper> {
    ValuePathGrammar();

    vq::core::ContainerPathElementGrammar<Iterator> mContainerPathElementGrammar;
    RuleBase<std::vector<ContainerPathElement>()> mValuePathElements;
    vq::core::ValueTailGrammar<Iterator> mValueTailGrammar;
    RuleBase<ValuePathV()> mValuePathV;
    RuleBase<ValuePath()> mValuePath;
};

extern template struct ValuePathGrammar<vq::parse::Iterator>;

} // namespace core
} // namespace lang

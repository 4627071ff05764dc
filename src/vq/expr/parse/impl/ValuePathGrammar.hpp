#pragma once

#include <vq/expr/parse/impl/PathElementIndexGrammar.hpp>
#include <vq/expr/parse/impl/PathElementNameGrammar.hpp>

#include <boost/container/small_vector.hpp>
#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/optional.hpp>

namespace lang {
namespace core {

// A dot and the name after it, with the element index of the name before the dot: the default
// element index unless one was written.
struct ValuePathStepV {
    PathElementIndex index;
    PathElementName name;
};

// Each name is read once: the names before the last are the container path elements, the last
// with its optional index is the value tail. Most paths have a step or two, kept in place.
struct ValuePathV {
    PathElementName first;
    boost::container::small_vector<ValuePathStepV, 2> steps;
    boost::optional<PathElementIndex> tailIndex;
};

void transform(ValuePath& target, ValuePathV const& parsed);

} // namespace core
} // namespace lang

BOOST_FUSION_ADAPT_STRUCT(lang::core::ValuePathStepV, index, name)
BOOST_FUSION_ADAPT_STRUCT(lang::core::ValuePathV, first, steps, tailIndex)

namespace lang {
namespace core {

// Container path elements each followed by a dot, then a value tail: a name is a container path
// element exactly when a dot and another name follow it.
template <class Iterator>
struct ValuePathGrammar : boost::spirit::qi::grammar<Iterator, ValuePath(), vq::parse::Skipper> {
    ValuePathGrammar();

    vq::core::PathElementNameGrammar<Iterator> mPathElementNameGrammar;
    vq::core::PathElementIndexGrammar<Iterator> mPathElementIndexGrammar;
    RuleBase<ValuePathStepV()> mValuePathStep;
    RuleBase<ValuePathV()> mValuePathV;
    RuleBase<ValuePath()> mValuePath;
};

extern template struct ValuePathGrammar<vq::parse::Iterator>;

} // namespace core
} // namespace lang

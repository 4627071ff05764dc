#pragma once

#include <vq/expr/parse/impl/ContainerPathGrammar.hpp>
#include <vq/expr/parse/impl/ValuePathGrammar.hpp>

#include <vq/core/SubsystemValuePath.hpp>

#include <boost/fusion/include/adapt_struct.hpp>

namespace vq {
namespace core {

struct SubsystemValuePathV {
    lang::core::ContainerPath subsystem;
    lang::core::ValuePath value;
};

// The container path becomes the subsystem's identity, its elements in order.
void transform(SubsystemValuePath& target, SubsystemValuePathV const& parsed);

} // namespace core
} // namespace vq

BOOST_FUSION_ADAPT_STRUCT(vq::core::SubsystemValuePathV, subsystem, value)

namespace vq {
namespace core {

// "<", a container path, ">:" (adjacent), a value path.
template <class Iterator>
struct SubsystemValuePathGrammar
    : boost::spirit::qi::grammar<Iterator, SubsystemValuePath(), parse::Skipper> {
    SubsystemValuePathGrammar();

    ContainerPathGrammar<Iterator> mContainerPathGrammar;
    lang::core::ValuePathGrammar<Iterator> mValuePathGrammar;
    lang::core::RuleBase<SubsystemValuePathV()> mSubsystemValuePathV;
    lang::core::RuleBase<SubsystemValuePath()> mSubsystemValuePath;
};

extern template struct SubsystemValuePathGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

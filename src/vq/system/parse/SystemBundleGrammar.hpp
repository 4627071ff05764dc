#pragma once

#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>
#include <vq/system/parse/KeyedInsert.hpp>
#include <vq/system/parse/SystemGrammar.hpp>

#include <vq/core/SystemBundle.hpp>

#include <boost/fusion/include/adapt_struct.hpp>

namespace vq {
namespace core {

// The subsystems as they are read, filed a few at a time.
using SubsystemsV = KeyedSection<SubsystemMap, zvx::BasicVxIdPath<1>>;

struct SystemBundleV {
    System system;
    SubsystemMap subsystems;
};

// Files the subsystems in text order into the map handed in; a path already filed keeps its
// first system.
void transform(SubsystemMap& target, SubsystemsV&& parsed);
void transform(SystemBundle& target, SystemBundleV const& parsed);

} // namespace core
} // namespace vq

BOOST_FUSION_ADAPT_STRUCT(vq::core::SystemBundleV, system, subsystems)

namespace vq {
namespace core {

// A system text, then optionally "subsystems" and a block of systems filed under dotted paths.
template <class Iterator>
struct SystemBundleGrammar : boost::spirit::qi::grammar<Iterator, SystemBundle(), parse::Skipper> {
    SystemBundleGrammar();

    template <class T>
    using Rule = lang::core::RuleBase<T()>;

    VxIdPathGrammar<Iterator> mVxIdPathGrammar;
    SystemGrammar<Iterator> mSystemGrammar;

    // The map that bundles without subsystems share.
    SubsystemMap const mEmptySubsystems;

    Rule<SubsystemsV::value_type> mSubsystem;
    Rule<SubsystemsV> mSubsystemList;
    Rule<SubsystemMap> mSubsystems;
    Rule<SystemBundleV> mSystemBundleV;
    Rule<SystemBundle> mSystemBundle;
    Rule<SubsystemMap> mNoSubsystems;
};

extern template struct SystemBundleGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

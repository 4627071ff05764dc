/*
 * Defines the rules that read one system, then an optional block of subsystems, each a path and a
 * system in braces.
 */
#pragma once

#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/system/parse/SystemBundleGrammar.hpp>

#include <boost/fusion/include/std_pair.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

namespace vq {
namespace core {

template <class Iterator>
SystemBundleGrammar<Iterator>::SystemBundleGrammar()
    : SystemBundleGrammar::base_type(mSystemBundle)
    , mEmptySubsystems() {
    using namespace parse::terminals;

    // This rule also skips leading % comment lines, so a nested system may have its own.
    auto const& systemFinal = mSystemGrammar.mSystemFinal;

    mSubsystem = mVxIdPathGrammar.mVxIdPath >> '{' >> systemFinal >> '}';
    mSubsystemList = '{' >> *mSubsystem >> '}';
    mSubsystems = mSubsystemList;
    mSystemBundleV = systemFinal >> (lit("subsystems") >> mSubsystems | mNoSubsystems);
    mSystemBundle = mSystemBundleV;
    // Consumes no input, so a bundle without the keyword still gets its map.
    mNoSubsystems = eps[_val = boost::phoenix::cref(mEmptySubsystems)];
    mSystemBundle.name("mSystemBundle");
}

} // namespace core
} // namespace vq

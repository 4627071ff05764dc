/*
 * Reads both paths into a SubsystemValuePathV, which a second rule converts to the final type.
 */
#pragma once

#include <vq/expr/parse/impl/SubsystemValuePathGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
SubsystemValuePathGrammar<Iterator>::SubsystemValuePathGrammar()
    : SubsystemValuePathGrammar::base_type(mSubsystemValuePath) {
    using namespace parse::terminals;
    // Nothing is skipped inside a literal, so "> :" with a space does not match.
    mSubsystemValuePathV =
        '<' >> mContainerPathGrammar.mContainerPath >> lit(">:") >> mValuePathGrammar.mValuePath;
    mSubsystemValuePath = mSubsystemValuePathV;
}

} // namespace core
} // namespace vq

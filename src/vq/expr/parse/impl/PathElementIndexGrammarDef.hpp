/*
 * Builds the rules in two stages: the numbers are collected in a vector, from which transform then
 * makes the path element.
 */
#pragma once

#include <vq/expr/parse/impl/PathElementIndexGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
PathElementIndexGrammar<Iterator>::PathElementIndexGrammar()
    : PathElementIndexGrammar::base_type(mPathElementIndex) {
    using namespace parse::terminals;
    mIndexNumbers = ulong_ >> +(',' >> ulong_);
    mPathElementIndex = mIndexNumbers;
}

} // namespace core
} // namespace vq

/*
 * Defines the two spellings of an origin, seven numbers or null.
 */
#pragma once

#include <vq/expr/parse/impl/OriginGrammar.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>

namespace vq {
namespace core {

template <class Iterator>
OriginGrammar<Iterator>::OriginGrammar()
    : OriginGrammar::base_type(mOrigin) {
    using namespace parse::terminals;
    mOriginV = '{' >> ulong_ >> ',' >> ulong_ >> ',' >> ulong_ >> ',' >> lit("[{") >> ulong_ >>
               ',' >> ulong_ >> lit("},") >> '{' >> ulong_ >> ',' >> ulong_ >> lit("})}");
    mNullOrigin = eps >> lit("{null}");
    // On "{null}" the first alternative takes the brace, fails at the number and gives the brace
    // back for the second.
    mOrigin = mOriginV | mNullOrigin;
}

} // namespace core
} // namespace vq

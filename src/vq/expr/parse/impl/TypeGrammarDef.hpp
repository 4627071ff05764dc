/*
 * Builds the rules for types; tuple elements are whole types, while array elements are ground type
 * ids only.
 */
#pragma once

#include <vq/expr/parse/impl/SessionParsers.hpp>
#include <vq/expr/parse/impl/Terminals.hpp>
#include <vq/expr/parse/impl/TypeGrammar.hpp>

#include <lang/core/Keyword.hpp>

namespace vq {
namespace core {

template <class Iterator>
TypeGrammar<Iterator>::TypeGrammar()
    : TypeGrammar::base_type(mType) {
    using namespace parse::terminals;
    using lang::core::literal_keyword;
    namespace keyword = lang::core::keyword;

    auto const& typeId = mGroundTypeGrammar.mTypeId;
    mScalarType = typeId;
    // Needs at least one number, so the array rule rejects an array without dimensions.
    mDims = ulong_ % ',';
    mArrayTypeV = lit(literal_keyword(keyword::ArrayType)) >> '<' >> typeId >> ',' >> mDims >> '>';
    mArrayType = mArrayTypeV;
    // The eps branch lets a tuple with nothing between its brackets match as an empty list.
    mTypes = lit(literal_keyword(keyword::TupleType)) >> '<' >> (mType % ',' | eps) >> '>';
    mTupleType = mTypes;
    // Tuples recurse into mType, so nesting is counted here, where each level passes through.
    mType = parse::nesting_counted(mScalarType | mArrayType | mTupleType);
}

} // namespace core
} // namespace vq

#pragma once

#include <lang/core/ArraySize.hpp>
#include <lang/core/Constant.hpp>
#include <lang/core/Indexer.hpp>
#include <lang/core/Type.hpp>

namespace lang {
namespace core {
namespace indexable {

// An array of the type's element type whose elements are the default values: of the type's own
// size, or of the size given.
template <class T>
T Create(ArrayType const& type);
template <class T>
T Create(ArrayType const& type, ArraySize const& size);

// Stores the source elements at srcIdx in dst at dstIdx, pair by pair in order, each converted to
// dst's element type where its value survives exactly. dst must be an array; a scalar source
// counts as its 1x1 array. Throws ConstantError otherwise, and leaves dst unchanged.
template <class T>
void Assign(T& dst, Indexer const& dstIdx, T const& src, Indexer const& srcIdx);

template <>
Constant Create<Constant>(ArrayType const& type);
template <>
Constant Create<Constant>(ArrayType const& type, ArraySize const& size);
template <>
void Assign<Constant>(Constant& dst, Indexer const& dstIdx, Constant const& src,
                      Indexer const& srcIdx);

} // namespace indexable
} // namespace core
} // namespace lang

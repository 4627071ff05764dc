/*
 * Implements creation and element assignment for Constant by passing the work to Array.
 */
#include <lang/core/Indexable.hpp>

#include <lang/core/ConstantError.hpp>

namespace lang {
namespace core {
namespace indexable {

template <>
Constant Create<Constant>(ArrayType const& type) {
    return Array(type);
}

template <>
Constant Create<Constant>(ArrayType const& type, ArraySize const& size) {
    return Array(ArrayType(type.base(), size));
}

template <>
void Assign<Constant>(Constant& dst, Indexer const& dstIdx, Constant const& src,
                      Indexer const& srcIdx) {
    Array* target = dst.get_if<Array>();
    if (!target)
        throw ConstantError("lang:core:assignToNonArray",
                            "Elements can only be assigned into an array");
    // A tuple source throws here, before the target is touched. The named constant keeps the array
    // alive while assign reads it through the pointer.
    Constant const source = to_array(src);
    target->assign(dstIdx, *source.get_if<Array>(), srcIdx);
}

} // namespace indexable
} // namespace core
} // namespace lang

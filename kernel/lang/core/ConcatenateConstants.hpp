#pragma once

#include <lang/core/Concatenator.hpp>
#include <lang/core/Constant.hpp>
#include <lang/core/Indexable.hpp>

#include <vector>

namespace lang {
namespace core {

// The kernel's array size of an array constant.
inline ArraySize array_size_of(Constant const& array) {
    return array_type(array).size();
}

// One or more array constants concatenated along dimension dim (counted from 0), in the element
// type of the first; throws ConstantError for sizes that do not fit together and elements that
// do not convert.
template <class Arrays>
Constant concatenate_constants(Arrays const& items, unsigned long dim) {
    std::vector<ArraySize> sizes;
    sizes.reserve(items.size());
    for (Constant const& item : items)
        sizes.push_back(array_size_of(item));
    Concatenator const concatenator(dim, sizes);
    Constant result = indexable::Create<Constant>(
        ArrayType(array_type(*items.begin()).base(), concatenator.size()));
    for (Concatenator::Entry const& entry : concatenator)
        indexable::Assign<Constant>(result, entry.dstIndexer(), items[entry.src()],
                                    entry.srcIndexer());
    return result;
}

} // namespace core
} // namespace lang

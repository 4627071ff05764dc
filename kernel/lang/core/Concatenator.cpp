#include <lang/core/Concatenator.hpp>

#include <lang/core/ConstantError.hpp>

#include <boost/lexical_cast.hpp>
#include <boost/range/adaptor/transformed.hpp>
#include <boost/range/counting_range.hpp>

#include <algorithm>
#include <string>

namespace lang {
namespace core {

namespace {

// More dimensions than any model uses; it keeps a stray dimension number from asking for an
// array size of billions of dimensions.
constexpr unsigned long max_dims = 1024;

// A dimension of the size, the dimensions beyond its last being 1.
unsigned long dim_of(ArraySize const& size, unsigned long dim) {
    return dim < size.size() ? size[dim] : 1;
}

std::string size_text(ArraySize const& size) {
    return boost::lexical_cast<std::string>(size);
}

[[noreturn]] void throw_mismatch(unsigned long dim, ArraySize const& a, ArraySize const& b,
                                 unsigned long differing) {
    // Dimensions are counted from 1 in the message, as a model's author counts them.
    throw ConstantError("lang:core:concatenationSizeMismatch",
                        "Cannot concatenate arrays of sizes " + size_text(a) + " and " +
                            size_text(b) + " along dimension " + std::to_string(dim + 1) +
                            ": they differ in dimension " + std::to_string(differing + 1),
                        {size_text(a), size_text(b)});
}

// The destination position of each source position of an entry.
struct DestinationOf {
    unsigned long block;
    unsigned long stride;
    unsigned long offset;

    unsigned long operator()(unsigned long position) const {
        return position / block * stride + offset + position % block;
    }
};

} // namespace

Indexer Concatenator::Entry::srcIndexer() const {
    return all_positions(mCount);
}

Indexer Concatenator::Entry::dstIndexer() const {
    return boost::counting_range(0ul, mCount) |
           boost::adaptors::transformed(DestinationOf{mBlock, mStride, mOffset});
}

Concatenator::Concatenator(unsigned long dim, std::vector<ArraySize> const& sizes) {
    if (sizes.empty())
        throw ConstantError("lang:core:concatenationWithoutArrays", "Cannot concatenate no arrays");
    unsigned long itemDims = 0;
    for (ArraySize const& size : sizes)
        itemDims = std::max(itemDims, size.size());
    if (sizes.size() == 1 && dim >= itemDims) {
        mSize = sizes[0];
        unsigned long const count = mSize.element_count();
        mEntries.emplace_back(0, count, count, count, 0);
        return;
    }
    if (dim >= max_dims)
        throw ConstantError("lang:core:concatenationDimension",
                            "Cannot concatenate along dimension " + std::to_string(dim + 1) +
                                ": arrays have at most " + std::to_string(max_dims) + " dimensions",
                            {std::to_string(dim + 1)});
    unsigned long const resultDims = std::max(itemDims, dim + 1);
    std::vector<unsigned long> dims(resultDims);
    for (unsigned long d = 0; d != resultDims; ++d)
        dims[d] = dim_of(sizes[0], d);
    dims[dim] = 0;
    for (ArraySize const& size : sizes) {
        for (unsigned long d = 0; d != resultDims; ++d)
            if (d != dim && dim_of(size, d) != dims[d])
                throw_mismatch(dim, sizes[0], size, d);
        if (__builtin_add_overflow(dims[dim], dim_of(size, dim), &dims[dim]))
            throw ConstantError("lang:core:arraySizeOverflow",
                                "Concatenating along dimension " + std::to_string(dim + 1) +
                                    " gives a dimension beyond 64 bits");
    }
    mSize = ArraySize(dims.data(), dims.size());
    // With no elements at all no position is ever computed; otherwise no partial product of the
    // dimensions exceeds the element count, so none overflows.
    bool const empty = mSize.element_count() == 0;
    unsigned long inner = 1;
    for (unsigned long d = 0; d != dim && !empty; ++d)
        inner *= dims[d];
    unsigned long offset = 0;
    for (unsigned long src = 0; src != sizes.size(); ++src) {
        unsigned long const block = empty ? 0 : inner * dim_of(sizes[src], dim);
        unsigned long const count = empty ? 0 : block * (mSize.element_count() / inner / dims[dim]);
        mEntries.emplace_back(src, count, block, inner * dims[dim], offset);
        offset += block;
    }
}

} // namespace core
} // namespace lang

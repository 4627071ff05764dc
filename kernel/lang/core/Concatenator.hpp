#pragma once

#include <lang/core/ArraySize.hpp>
#include <lang/core/Indexer.hpp>

#include <vector>

namespace lang {
namespace core {

// Where the elements of arrays go when they are concatenated along one dimension (counted from
// 0). Sizes with fewer dimensions than the result count as having trailing dimensions of 1, so
// concatenating along a dimension beyond the last stacks the arrays along a new dimension; a
// single array concatenated along such a dimension keeps its size. All dimensions but the one
// concatenated along must agree, else ConstantError names the two sizes.
class Concatenator {
public:
    // One source array: the positions of all its elements in order, and where each goes.
    class Entry {
    public:
        Entry(unsigned long src, unsigned long count, unsigned long block, unsigned long stride,
              unsigned long offset) noexcept
            : mSrc(src)
            , mCount(count)
            , mBlock(block)
            , mStride(stride)
            , mOffset(offset) {}

        // The position of the source among the concatenated sizes.
        unsigned long src() const noexcept { return mSrc; }
        Indexer srcIndexer() const;
        Indexer dstIndexer() const;

    private:
        unsigned long mSrc;
        unsigned long mCount;
        // The source's elements come in contiguous blocks of mBlock, which lie mStride apart
        // in the result, the first at mOffset.
        unsigned long mBlock;
        unsigned long mStride;
        unsigned long mOffset;
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    Concatenator(unsigned long dim, std::vector<ArraySize> const& sizes);

    // The size of the result.
    ArraySize const& size() const noexcept { return mSize; }
    const_iterator begin() const noexcept { return mEntries.begin(); }
    const_iterator end() const noexcept { return mEntries.end(); }

private:
    ArraySize mSize;
    std::vector<Entry> mEntries;
};

} // namespace core
} // namespace lang

#pragma once

#include <zvx/SharedVector.hpp>

#include <boost/functional/hash.hpp>

#include <cstddef>
#include <iosfwd>

namespace lang {
namespace core {

// The dimensions of an array, in order, each an unsigned 64-bit number.
class ArraySize {
public:
    ArraySize() noexcept = default;
    ArraySize(unsigned long const* dims, unsigned long count)
        : mDims(dims, dims + count) {}

    // The number of dimensions.
    unsigned long size() const noexcept { return mDims.size(); }
    unsigned long operator[](unsigned long i) const noexcept { return mDims[i]; }
    unsigned long const* begin() const noexcept { return mDims.begin(); }
    unsigned long const* end() const noexcept { return mDims.end(); }
    // The product of the dimensions (1 for no dimensions); a product beyond 64 bits throws
    // ConstantError. A zero dimension makes it 0 whatever the others are.
    unsigned long element_count() const;
    // True when both are copies of one made size (all sizes of no dimensions are such copies).
    bool shares_storage_with(ArraySize const& other) const noexcept {
        return mDims.shares_storage_with(other.mDims);
    }

    friend bool operator==(ArraySize const& a, ArraySize const& b) { return a.mDims == b.mDims; }
    friend bool operator!=(ArraySize const& a, ArraySize const& b) { return !(a == b); }
    friend bool operator<(ArraySize const& a, ArraySize const& b) { return a.mDims < b.mDims; }
    friend std::size_t hash_value(ArraySize const& size) {
        return boost::hash_range(size.begin(), size.end());
    }

private:
    zvx::SharedVector<unsigned long> mDims;
};

std::ostream& operator<<(std::ostream& out, ArraySize const& size);

} // namespace core
} // namespace lang

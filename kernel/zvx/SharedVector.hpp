#pragma once

#include <zvx/SharedCount.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace zvx {

// A reference-counted vector: one heap block holds the count, the capacity, the size and the
// elements. Copies share the block; a change to a shared block first copies it, so a holder never
// sees another holder's changes. All empty vectors of one element type share one static block,
// so default construction neither allocates nor throws.
template <class T>
class SharedVector {
    // 16 bytes, so that a block of one or three elements of a pointer's size fits the allocator's
    // next smaller size class: a model holds millions of such short operand lists.
    struct Header {
        SharedCount count;
        std::uint32_t capacity;
        std::uint32_t size;
    };
    static constexpr std::size_t kMaxSize = UINT32_MAX;
    // Blocks come from plain ::operator new, which aligns only this far.
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "SharedVector does not support over-aligned element types");
    static constexpr std::size_t kElementOffset =
        (sizeof(Header) + alignof(T) - 1) / alignof(T) * alignof(T);

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T const&;
    using const_reference = T const&;
    using pointer = T const*;
    using const_pointer = T const*;
    using iterator = T const*;
    using const_iterator = T const*;

    SharedVector() noexcept
        : mBlock(empty_block()) {}
    SharedVector(std::initializer_list<T> items)
        : SharedVector(items.begin(), items.end()) {}
    template <class It, class = typename std::iterator_traits<It>::iterator_category>
    SharedVector(It first, It last)
        : SharedVector() {
        using Category = typename std::iterator_traits<It>::iterator_category;
        if constexpr (std::is_base_of_v<std::forward_iterator_tag, Category>)
            reserve(static_cast<size_type>(std::distance(first, last)));
        for (; first != last; ++first)
            push_back(*first);
    }
    SharedVector(SharedVector const& other) noexcept
        : mBlock(other.mBlock) {
        retain(mBlock);
    }
    SharedVector(SharedVector&& other) noexcept
        : mBlock(other.mBlock) {
        other.mBlock = empty_block();
    }
    SharedVector& operator=(SharedVector other) noexcept {
        swap(other);
        return *this;
    }
    ~SharedVector() { release(mBlock); }

    void swap(SharedVector& other) noexcept { std::swap(mBlock, other.mBlock); }
    friend void swap(SharedVector& a, SharedVector& b) noexcept { a.swap(b); }

    size_type size() const noexcept { return mBlock->size; }
    size_type capacity() const noexcept { return mBlock->capacity; }
    bool empty() const noexcept { return mBlock->size == 0; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size(); }
    T const* data() const noexcept { return elements(mBlock); }
    T const& operator[](size_type i) const noexcept { return data()[i]; }
    T const& front() const noexcept { return data()[0]; }
    T const& back() const noexcept { return data()[size() - 1]; }
    // How many vectors share this block; the shared empty block reports 0.
    std::size_t use_count() const noexcept {
        return mBlock == empty_block() ? 0 : mBlock->count.holders();
    }
    bool shares_storage_with(SharedVector const& other) const noexcept {
        return mBlock == other.mBlock;
    }

    // A block of exactly n slots: a vector whose final size is known wastes no room, while
    // appending grows into blocks of a power of two bytes.
    void reserve(size_type n) {
        if (n > capacity() || is_shared())
            reallocate(std::max(n, size()), BlockSize::Exact);
    }
    void push_back(T const& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    template <class... Args>
    T const& emplace_back(Args&&... args) {
        // Naming the empty block here lets the compiler see that construct_back never writes
        // into it (otherwise -Warray-bounds fires at every caller).
        if (mBlock == empty_block() || size() == capacity() || is_shared()) {
            // Build the new element before moving the old ones: args may refer into this vector.
            T item(std::forward<Args>(args)...);
            reallocate(size() + 1);
            return construct_back(std::move(item));
        }
        return construct_back(std::forward<Args>(args)...);
    }
    // Inserts before pos; the container interface that generic code appends through.
    const_iterator insert(const_iterator pos, T const& item) {
        size_type const index = static_cast<size_type>(pos - begin());
        push_back(item);
        T* first = mutable_elements() + index;
        std::rotate(first, mutable_elements() + size() - 1, mutable_elements() + size());
        return begin() + index;
    }
    void pop_back() {
        if (empty())
            return;
        if (is_shared())
            reallocate(size());
        mutable_elements()[size() - 1].~T();
        --mBlock->size;
    }
    void clear() noexcept {
        SharedVector empty;
        swap(empty);
    }

    friend bool operator==(SharedVector const& a, SharedVector const& b) {
        return a.mBlock == b.mBlock || std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator!=(SharedVector const& a, SharedVector const& b) { return !(a == b); }
    friend bool operator<(SharedVector const& a, SharedVector const& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static Header* empty_block() noexcept {
        static Header block{{}, 0, 0};
        return &block;
    }
    static T* elements(Header* block) noexcept {
        return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(block) + kElementOffset);
    }
    static void retain(Header* block) noexcept {
        if (block != empty_block())
            block->count.retain();
    }
    static void release(Header* block) noexcept {
        if (block == empty_block() || !block->count.release())
            return;
        std::destroy(elements(block), elements(block) + block->size);
        ::operator delete(block);
    }
    enum class BlockSize { PowerOfTwo, Exact };

    // The byte size of a block for n elements, rounded up to the next power of two unless exact.
    static std::size_t block_bytes(std::size_t n, BlockSize size) {
        if (n > kMaxSize)
            throw std::bad_alloc();
        std::size_t const needed = kElementOffset + n * sizeof(T);
        if (size == BlockSize::Exact)
            return needed;
        std::size_t bytes = 1;
        while (bytes < needed)
            bytes <<= 1;
        return bytes;
    }

    bool is_shared() const noexcept { return mBlock != empty_block() && mBlock->count.is_shared(); }
    T* mutable_elements() noexcept { return elements(mBlock); }

    template <class... Args>
    T const& construct_back(Args&&... args) {
        T* slot = mutable_elements() + size();
        ::new (static_cast<void*>(slot)) T(std::forward<Args>(args)...);
        ++mBlock->size;
        return *slot;
    }

    // Moves (or, from a shared block, copies) the elements into a new block of at least n slots.
    void reallocate(std::size_t n, BlockSize blockSize = BlockSize::PowerOfTwo) {
        std::size_t const bytes = block_bytes(n, blockSize);
        auto* block = static_cast<Header*>(::operator new(bytes));
        std::size_t const capacity = std::min((bytes - kElementOffset) / sizeof(T), kMaxSize);
        ::new (static_cast<void*>(block)) Header{{}, static_cast<std::uint32_t>(capacity), 0};
        T* target = elements(block);
        try {
            bool const move = !is_shared() && std::is_nothrow_move_constructible<T>::value;
            // The empty block has no elements to read (naming it keeps -Warray-bounds quiet).
            T* it = mBlock == empty_block() ? nullptr : mutable_elements();
            for (; block->size != size(); ++it, ++target) {
                if (move)
                    ::new (static_cast<void*>(target)) T(std::move(*it));
                else
                    ::new (static_cast<void*>(target)) T(*it);
                ++block->size;
            }
        } catch (...) {
            release(block);
            throw;
        }
        release(mBlock);
        mBlock = block;
    }

    Header* mBlock;
};

} // namespace zvx

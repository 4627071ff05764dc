#pragma once

#include <lang/core/ArraySize.hpp>

#include <zvx/KeyedHash.hpp>
#include <zvx/SharedCount.hpp>
#include <zvx/SharedVector.hpp>
#include <zvx/VxId.hpp>

#include <boost/optional.hpp>

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lang {
namespace core {

// One element of an array of containers or values: the element's position and the array's size.
class PathElementIndex {
public:
    // Element 0 of an array of size 1x1x1x1x1: what an element written without an index carries.
    PathElementIndex();
    PathElementIndex(unsigned long index, ArraySize const& size);

    unsigned long index() const noexcept { return mIndex; }
    ArraySize const& size() const noexcept { return mSize; }
    // Whether this is what an element written without an index carries.
    bool is_default() const;

    friend bool operator==(PathElementIndex const& a, PathElementIndex const& b) {
        return a.mIndex == b.mIndex && a.mSize == b.mSize;
    }
    friend bool operator!=(PathElementIndex const& a, PathElementIndex const& b) {
        return !(a == b);
    }
    friend std::size_t hash_value(PathElementIndex const& index);

private:
    unsigned long mIndex;
    ArraySize mSize;
};

// The markers in the text a path is hashed as (Path.cpp tells how a path is hashed).
enum class PathHashMarker : unsigned char { QuotedName = 1, ElementIndex = 2, TailIndex = 3 };

// The name of a path element: an identifier or a quoted text. The two kinds never compare equal,
// so each prints back in the form it was written.
//
// Both kinds are kept in one identifier's storage, a quoted name as a text no identifier can be
// (identifiers begin with a letter): empty for the empty text, otherwise a quote followed by the
// bytes of the 16-bit units as they lie in memory. These are the very bytes the path hash reads,
// so a quoted name hashes without being decoded, and one comparison of the kept texts compares
// names of either kind exactly.
class PathElementName {
public:
    // The name made from the empty 16-bit text.
    PathElementName() noexcept
        : mName(zvx::TableString()) {}
    explicit PathElementName(std::u16string const& text);
    explicit PathElementName(zvx::VxId const& id)
        : mName(id) {}

    // The identifier, or null for a quoted name.
    zvx::VxId const* identifier() const noexcept { return is_quoted() ? nullptr : &mName; }
    // The quoted text, or none for an identifier.
    boost::optional<std::u16string> quoted() const;

    friend bool operator==(PathElementName const& a, PathElementName const& b) noexcept {
        return a.mName == b.mName;
    }
    friend bool operator!=(PathElementName const& a, PathElementName const& b) noexcept {
        return !(a == b);
    }
    friend std::size_t hash_value(PathElementName const& name);
    // Feeds the name to the hash of the text it is in (Path.cpp tells how a path is hashed).
    friend void add_name(zvx::KeyedHashBytes& hash, PathElementName const& name) {
        if (!name.is_quoted()) {
            hash.add(name.mName.text().data(), name.mName.text().size());
            return;
        }
        hash.add_byte(static_cast<unsigned char>(PathHashMarker::QuotedName));
        hash.add_word(name.quoted_byte_count() / sizeof(char16_t));
        hash.add(name.quoted_bytes(), name.quoted_byte_count());
    }

private:
    static constexpr char kQuote = '"';

    bool is_quoted() const noexcept {
        zvx::TableString const& kept = mName.text();
        return kept.size() == 0 || kept.data()[0] == kQuote;
    }
    // The bytes of a quoted name's units.
    char const* quoted_bytes() const noexcept { return mName.text().data() + 1; }
    std::size_t quoted_byte_count() const noexcept {
        std::size_t const size = mName.text().size();
        return size == 0 ? 0 : size - 1;
    }

    zvx::VxId mName;
};

class ContainerPathElement {
public:
    ContainerPathElement() = default;
    ContainerPathElement(PathElementName const& name, PathElementIndex const& index)
        : mName(name)
        , mIndex(index) {}

    PathElementName const& name() const noexcept { return mName; }
    PathElementIndex const& index() const noexcept { return mIndex; }

    friend bool operator==(ContainerPathElement const& a, ContainerPathElement const& b) {
        return a.mName == b.mName && a.mIndex == b.mIndex;
    }
    friend bool operator!=(ContainerPathElement const& a, ContainerPathElement const& b) {
        return !(a == b);
    }
    friend std::size_t hash_value(ContainerPathElement const& element);

private:
    PathElementName mName;
    PathElementIndex mIndex;
};

using ContainerPathElements = zvx::SharedVector<ContainerPathElement>;

// Feeds a container path element of this name and index, made or not, to the hash of the
// sequence it is in (Path.cpp tells how a path is hashed).
void add_element(zvx::KeyedHashBytes& hash, PathElementName const& name,
                 PathElementIndex const& index);
// The hash of a sequence of container path elements, shared by every key made of one: each
// element fed in turn by add_element.
std::size_t hash_elements(ContainerPathElements const& elements);

// A possibly empty sequence of container path elements, in shared storage.
class ContainerPath {
public:
    using const_iterator = ContainerPathElements::const_iterator;

    ContainerPath() noexcept = default;
    explicit ContainerPath(std::vector<ContainerPathElement> const& elements)
        : mElements(elements.begin(), elements.end()) {}
    explicit ContainerPath(ContainerPathElements elements) noexcept
        : mElements(std::move(elements)) {}

    ContainerPathElements const& elements() const noexcept { return mElements; }
    const_iterator begin() const noexcept { return mElements.begin(); }
    const_iterator end() const noexcept { return mElements.end(); }
    std::size_t size() const noexcept { return mElements.size(); }
    bool empty() const noexcept { return mElements.empty(); }
    std::size_t hash() const { return hash_elements(mElements); }

    friend bool operator==(ContainerPath const& a, ContainerPath const& b) {
        return a.mElements == b.mElements;
    }
    friend bool operator!=(ContainerPath const& a, ContainerPath const& b) { return !(a == b); }
    friend std::size_t hash_value(ContainerPath const& path) { return path.hash(); }

private:
    ContainerPathElements mElements;
};

// The last element of a value path: a name and an optional element index. A tail without an
// index holds one whose size is a copy of a size made for that alone, which no real index holds.
class ValueTail {
public:
    ValueTail();
    ValueTail(PathElementName const& name, boost::optional<PathElementIndex> const& index);

    PathElementName const& name() const noexcept { return mName; }
    // The element index, or null for a tail without one.
    PathElementIndex const* index() const noexcept {
        return mIndex.size().shares_storage_with(no_index_size()) ? nullptr : &mIndex;
    }

    friend bool operator==(ValueTail const& a, ValueTail const& b) {
        PathElementIndex const* aIndex = a.index();
        PathElementIndex const* bIndex = b.index();
        bool const sameIndex = aIndex && bIndex ? *aIndex == *bIndex : aIndex == bIndex;
        return sameIndex && a.mName == b.mName;
    }
    friend bool operator!=(ValueTail const& a, ValueTail const& b) { return !(a == b); }
    friend std::size_t hash_value(ValueTail const& tail);

private:
    static ArraySize const& no_index_size() {
        static unsigned long const dims[1] = {0};
        static ArraySize const size(dims, 1);
        return size;
    }

    PathElementName mName;
    PathElementIndex mIndex;
};

// A container path and a value tail, in shared storage so that copies are cheap. The handle is
// one pointer, its only member: a handle of one word that holds storage of other kinds too (an
// expression) keeps a path's storage as this pointer, and hands out a path that reads it in place
// (a union member that shares its first member with the handle's). The storage keeps no hash: a
// model holds many paths, and a parse hashes each path it makes about once, where it is shared.
class ValuePath {
public:
    ValuePath() noexcept = default;
    ValuePath(ContainerPath const& container, ValueTail const& tail);
    ValuePath(ValuePath const& other) noexcept
        : mRep(other.mRep) {
        if (mRep)
            mRep->count.retain();
    }
    ValuePath(ValuePath&& other) noexcept
        : mRep(std::exchange(other.mRep, nullptr)) {}
    ValuePath& operator=(ValuePath other) noexcept {
        std::swap(mRep, other.mRep);
        return *this;
    }
    ~ValuePath() {
        if (mRep && mRep->count.release())
            destroy_storage(mRep);
    }

    ContainerPath const& container() const noexcept;
    ValueTail const& tail() const noexcept;
    bool shares_storage_with(ValuePath const& other) const noexcept { return mRep == other.mRep; }

    // For a handle that holds a path's storage in place of a path, as an expression does:
    // gives the storage, with this path's hold on it, to the caller, leaving the default path;
    // null for the default path.
    zvx::CountedBlock const* release_storage() noexcept { return std::exchange(mRep, nullptr); }
    // Destroys storage so held whose last holder let it go.
    static void destroy_storage(zvx::CountedBlock const* storage) noexcept;

    friend bool operator==(ValuePath const& a, ValuePath const& b);
    friend bool operator!=(ValuePath const& a, ValuePath const& b) { return !(a == b); }
    friend std::size_t hash_value(ValuePath const& path);

private:
    struct Rep;
    Rep const& rep() const noexcept;
    static ContainerPath const& default_container() noexcept;
    static ValueTail const& default_tail() noexcept;

    zvx::CountedBlock const* mRep = nullptr; // a Rep, null for the default path
};

// The storage of a path that is not the default.
struct ValuePath::Rep : zvx::CountedBlock {
    Rep(ContainerPath const& container, ValueTail const& tail)
        : container(container)
        , tail(tail) {}

    ContainerPath container;
    ValueTail tail;
};

inline ValuePath::Rep const& ValuePath::rep() const noexcept {
    return *static_cast<Rep const*>(mRep);
}

inline ContainerPath const& ValuePath::container() const noexcept {
    return mRep ? rep().container : default_container();
}

inline ValueTail const& ValuePath::tail() const noexcept {
    return mRep ? rep().tail : default_tail();
}

std::ostream& operator<<(std::ostream& out, PathElementIndex const& index);
std::ostream& operator<<(std::ostream& out, PathElementName const& name);
std::ostream& operator<<(std::ostream& out, ContainerPathElement const& element);
std::ostream& operator<<(std::ostream& out, ContainerPath const& path);
std::ostream& operator<<(std::ostream& out, ValueTail const& tail);
std::ostream& operator<<(std::ostream& out, ValuePath const& path);

} // namespace core
} // namespace lang

template <>
struct std::hash<lang::core::ValuePath> {
    std::size_t operator()(lang::core::ValuePath const& path) const { return hash_value(path); }
};

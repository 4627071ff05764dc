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
#include <variant>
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

// The name of a path element: an identifier or a quoted text. The two kinds never compare equal,
// so each prints back in the form it was written.
class PathElementName {
public:
    // The name made from the empty 16-bit text.
    PathElementName() noexcept = default;
    explicit PathElementName(std::u16string const& text)
        : mName(text) {}
    explicit PathElementName(zvx::VxId const& id)
        : mName(id) {}

    zvx::VxId const* identifier() const noexcept { return std::get_if<zvx::VxId>(&mName); }
    std::u16string const* quoted() const noexcept { return std::get_if<std::u16string>(&mName); }

    friend bool operator==(PathElementName const& a, PathElementName const& b) {
        return a.mName == b.mName;
    }
    friend bool operator!=(PathElementName const& a, PathElementName const& b) { return !(a == b); }
    friend std::size_t hash_value(PathElementName const& name);

private:
    std::variant<std::u16string, zvx::VxId> mName;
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

// The last element of a value path: a name and an optional element index.
class ValueTail {
public:
    ValueTail() = default;
    ValueTail(PathElementName const& name, boost::optional<PathElementIndex> const& index)
        : mName(name)
        , mIndex(index) {}

    PathElementName const& name() const noexcept { return mName; }
    boost::optional<PathElementIndex> const& index() const noexcept { return mIndex; }

    friend bool operator==(ValueTail const& a, ValueTail const& b) {
        return a.mName == b.mName && a.mIndex == b.mIndex;
    }
    friend bool operator!=(ValueTail const& a, ValueTail const& b) { return !(a == b); }
    friend std::size_t hash_value(ValueTail const& tail);

private:
    PathElementName mName;
    boost::optional<PathElementIndex> mIndex;
};

// A container path and a value tail, in shared storage so that copies are cheap. The handle is
// one pointer, and the storage keeps the path's hash: paths are hashed far more often than made.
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
    // The path of storage so held, null for the default path's, for as long as it is held.
    static ValuePath const& of_storage(zvx::CountedBlock const* storage) noexcept;
    // Destroys storage so held whose last holder let it go.
    static void destroy_storage(zvx::CountedBlock const* storage) noexcept;

    friend bool operator==(ValuePath const& a, ValuePath const& b);
    friend bool operator!=(ValuePath const& a, ValuePath const& b) { return !(a == b); }
    friend std::size_t hash_value(ValuePath const& path);

private:
    struct Rep;
    // A path that uses rep without holding it: the storage's own path, for of_storage.
    struct Unheld {};
    ValuePath(Rep const* rep, Unheld) noexcept;
    Rep const& rep() const noexcept;

    zvx::CountedBlock const* mRep = nullptr; // a Rep, null for the default path
};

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

/*
 * Hashes, compares and prints the paths that name values: a container path of named, indexed
 * elements followed by a tail. A value path keeps its parts and their hash in one representation,
 * made on construction. A path without a representation acts as an empty container with a default
 * tail, and equality, hashing and printing all keep to that. The hashes are built upwards from
 * names and indices to whole paths.
 */
#include <lang/core/Path.hpp>

#include <lang/core/QuotedString.hpp>

#include <boost/functional/hash.hpp>

#include <ostream>

namespace lang {
namespace core {
namespace {

// One size of five ones shared by default-made indices; printing compares against such an index to
// decide whether to leave it out.
ArraySize const& default_index_size() {
    static unsigned long const ones[5] = {1, 1, 1, 1, 1};
    static ArraySize const size(ones, 5);
    return size;
}

} // namespace

PathElementIndex::PathElementIndex()
    : mIndex(0)
    , mSize(default_index_size()) {}

PathElementIndex::PathElementIndex(unsigned long index, ArraySize const& size)
    : mIndex(index)
    , mSize(size) {}

std::size_t hash_value(PathElementIndex const& index) {
    std::size_t seed = index.mIndex;
    boost::hash_combine(seed, index.mSize);
    return seed;
}

// A name without an identifier must have quoted text, which is dereferenced untested. The two
// kinds are hashed by different means.
std::size_t hash_value(PathElementName const& name) {
    if (zvx::VxId const* id = name.identifier())
        return id->hash();
    std::u16string const& text = *name.quoted();
    std::size_t seed = 0x9e3779b9;
    boost::hash_range(seed, text.begin(), text.end());
    return seed;
}

// Hashes an element from its parts, without an element being built. The element's own hash_value
// calls it, so both ways agree.
std::size_t hash_element(PathElementName const& name, PathElementIndex const& index) {
    std::size_t seed = hash_value(name);
    boost::hash_combine(seed, index);
    return seed;
}

std::size_t hash_value(ContainerPathElement const& element) {
    return hash_element(element.mName, element.mIndex);
}

std::size_t hash_elements(ContainerPathElements const& elements) {
    return boost::hash_range(elements.begin(), elements.end());
}

// A missing index adds nothing, so the hash is then that of the name alone.
std::size_t hash_value(ValueTail const& tail) {
    std::size_t seed = hash_value(tail.mName);
    if (tail.mIndex)
        boost::hash_combine(seed, *tail.mIndex);
    return seed;
}

namespace {

// Used for stored paths and for the default one alike, which keeps their hashes consistent with
// equality.
std::size_t hash_of(ContainerPath const& container, ValueTail const& tail) {
    std::size_t seed = container.hash();
    boost::hash_combine(seed, tail);
    return seed;
}

} // namespace

ValuePath::ValuePath(ContainerPath const& container, ValueTail const& tail)
    : mRep(new Rep{{}, hash_of(container, tail), container, tail}) {}

// The static gives the returned reference something to refer to after the call when there is no
// representation.
ContainerPath const& ValuePath::container() const noexcept {
    static ContainerPath const empty;
    return mRep ? mRep->container : empty;
}

ValueTail const& ValuePath::tail() const noexcept {
    static ValueTail const defaultTail;
    return mRep ? mRep->tail : defaultTail;
}

// A shared representation settles it at once; otherwise the parts are compared, so a default-made
// path equals one built from an empty container and a default tail.
bool operator==(ValuePath const& a, ValuePath const& b) {
    return a.mRep == b.mRep || (a.container() == b.container() && a.tail() == b.tail());
}

std::size_t hash_value(ValuePath const& path) {
    static std::size_t const defaultHash = hash_of(ContainerPath(), ValueTail());
    return path.mRep ? path.mRep->hash : defaultHash;
}

// Index 2 with dimensions 3 and 4 prints as 2,3,4.
std::ostream& operator<<(std::ostream& out, PathElementIndex const& index) {
    out << index.index();
    for (unsigned long const dim : index.size())
        out << ',' << dim;
    return out;
}

std::ostream& operator<<(std::ostream& out, PathElementName const& name) {
    if (zvx::VxId const* id = name.identifier())
        return out << *id;
    return out << '"' << QuotedStringConversion::serialize(*name.quoted()) << '"';
}

// The default index is left out, so a plain element prints as its name alone.
std::ostream& operator<<(std::ostream& out, ContainerPathElement const& element) {
    out << element.name();
    if (element.index() != PathElementIndex())
        out << '(' << element.index() << ')';
    return out;
}

std::ostream& operator<<(std::ostream& out, ContainerPath const& path) {
    char const* separator = "";
    // The separator is empty for the first element and a dot from then on, giving a.b without a
    // leading dot.
    for (ContainerPathElement const& element : path)
        out << separator << element, separator = ".";
    return out;
}

// Braces set a tail's index apart from an element's parentheses, and an index that is present is
// printed even if it is the default.
std::ostream& operator<<(std::ostream& out, ValueTail const& tail) {
    out << tail.name();
    if (tail.index())
        out << '{' << *tail.index() << '}';
    return out;
}

std::ostream& operator<<(std::ostream& out, ValuePath const& path) {
    // The dot follows each element because the tail always comes next; an empty container prints
    // just the tail.
    for (ContainerPathElement const& element : path.container())
        out << element << '.';
    return out << path.tail();
}

} // namespace core
} // namespace lang

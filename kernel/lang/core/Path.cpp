#include <lang/core/Path.hpp>

#include <lang/core/QuotedString.hpp>

#include <cstring>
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

bool PathElementIndex::is_default() const {
    return mIndex == 0 && mSize == default_index_size();
}

PathElementName::PathElementName(std::u16string const& text)
    : mName(zvx::TableString()) {
    if (text.empty())
        return;
    std::size_t const byteCount = text.size() * sizeof text[0];
    std::string kept(1 + byteCount, kQuote);
    std::memcpy(&kept[1], text.data(), byteCount);
    mName = zvx::VxId(zvx::TableString(std::move(kept)));
}

boost::optional<std::u16string> PathElementName::quoted() const {
    if (!is_quoted())
        return boost::none;
    std::u16string text(quoted_byte_count() / sizeof(char16_t), u'\0');
    std::memcpy(&text[0], quoted_bytes(), quoted_byte_count());
    return text;
}

ValueTail::ValueTail()
    : mIndex(0, no_index_size()) {}

ValueTail::ValueTail(PathElementName const& name, boost::optional<PathElementIndex> const& index)
    : mName(name)
    , mIndex(index ? *index : PathElementIndex(0, no_index_size())) {}

// Paths are hashed as one text each: identifiers as written, a quoted name as a marker, its
// length and its bytes, an index other than the default as a marker and its numbers, every
// container element followed by a dot. Identifiers hold neither dots nor markers, so the text
// tells every path apart, and a plain path hashes as the text it is written as.
namespace {

void add_index(zvx::KeyedHashBytes& hash, PathElementIndex const& index) {
    hash.add_word(index.index());
    hash.add_word(index.size().size());
    for (unsigned long const dim : index.size())
        hash.add_word(dim);
}

void add_index(zvx::KeyedHashBytes& hash, PathHashMarker marker, PathElementIndex const& index) {
    if (index.is_default())
        return;
    hash.add_byte(static_cast<unsigned char>(marker));
    add_index(hash, index);
}

void add_tail(zvx::KeyedHashBytes& hash, ValueTail const& tail) {
    add_name(hash, tail.name());
    if (tail.index()) {
        hash.add_byte(static_cast<unsigned char>(PathHashMarker::TailIndex));
        add_index(hash, *tail.index());
    }
}

void add_elements(zvx::KeyedHashBytes& hash, ContainerPathElements const& elements) {
    for (ContainerPathElement const& element : elements)
        add_element(hash, element.name(), element.index());
}

} // namespace

std::size_t hash_value(PathElementIndex const& index) {
    zvx::KeyedHashBytes hash;
    add_index(hash, index);
    return hash.value();
}

std::size_t hash_value(PathElementName const& name) {
    zvx::KeyedHashBytes hash;
    add_name(hash, name);
    return hash.value();
}

void add_element(zvx::KeyedHashBytes& hash, PathElementName const& name,
                 PathElementIndex const& index) {
    add_name(hash, name);
    add_index(hash, PathHashMarker::ElementIndex, index);
    hash.add_byte('.');
}

std::size_t hash_value(ContainerPathElement const& element) {
    zvx::KeyedHashBytes hash;
    add_element(hash, element.mName, element.mIndex);
    return hash.value();
}

std::size_t hash_elements(ContainerPathElements const& elements) {
    zvx::KeyedHashBytes hash;
    add_elements(hash, elements);
    return hash.value();
}

std::size_t hash_value(ValueTail const& tail) {
    zvx::KeyedHashBytes hash;
    add_tail(hash, tail);
    return hash.value();
}

// A model holds one storage block per distinct value path, and most have a container of one
// element of their own: at 40 bytes or less each takes the allocator's 48-byte size class (a
// container has 16 bytes of header). The name is one identifier's storage, the tail a name and an
// index.
static_assert(sizeof(PathElementName) == 8, "a path element name is one identifier's storage");
static_assert(sizeof(ContainerPathElement) == 24,
              "a container path element is a name and an index");
static_assert(sizeof(ValueTail) == 24, "a value tail is a name and an index");

ContainerPath const& ValuePath::default_container() noexcept {
    static ContainerPath const container;
    return container;
}

ValueTail const& ValuePath::default_tail() noexcept {
    static ValueTail const tail;
    return tail;
}

ValuePath::ValuePath(ContainerPath const& container, ValueTail const& tail)
    : mRep(new Rep(container, tail)) {
    static_assert(sizeof(Rep) == 40, "a value path's storage fits the 48-byte size class");
}

void ValuePath::destroy_storage(zvx::CountedBlock const* storage) noexcept {
    delete static_cast<Rep const*>(storage);
}

// A shared representation settles it at once; otherwise the parts are compared, so a default-made
// path equals one built from an empty container and a default tail.
bool operator==(ValuePath const& a, ValuePath const& b) {
    return a.mRep == b.mRep || (a.container() == b.container() && a.tail() == b.tail());
}

std::size_t hash_value(ValuePath const& path) {
    zvx::KeyedHashBytes hash;
    add_elements(hash, path.container().elements());
    add_tail(hash, path.tail());
    return hash.value();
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

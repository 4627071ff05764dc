/*
 * Checks scalar type ids and gives types their equality, hash and text form. Scalar and array
 * types pass their id through check_scalar on construction, so an array's base is a scalar id
 * wherever it is printed or hashed. A Type holds one of three kinds in a variant; hashing and
 * printing choose by the held kind and recurse through the element types of a tuple.
 */
#include <lang/core/Type.hpp>

#include <lang/core/ConstantError.hpp>
#include <lang/core/Keyword.hpp>
#include <lang/core/WriteText.hpp>

#include <boost/functional/hash.hpp>

#include <ostream>
#include <string>

namespace lang {
namespace core {
namespace type {

bool is_scalar(Id id) noexcept {
    return id >= 0 && id < scalar_count;
}

void check_scalar(Id id) {
    if (!is_scalar(id))
        throw ConstantError("lang:core:invalidTypeId",
                            "There is no scalar type of id " + std::to_string(int(id)) +
                                " (the scalar type ids are 0 to 3)",
                            {std::to_string(int(id))});
}

std::ostream& operator<<(std::ostream& out, Id id) {
    // Indexed by id, so the order must follow the values of type::Id: 2 gives "int".
    static char const* const names[scalar_count] = {"bool", "real", "int", "index"};
    if (is_scalar(id))
        return out << names[id];
    if (id == Array)
        return out << literal_keyword(keyword::ArrayType);
    if (id == Tuple)
        return out << literal_keyword(keyword::TupleType);
    // An id outside the enumerators still prints, 7 as type_7.
    return out << "type_" << int(id);
}

} // namespace type

ScalarType::ScalarType(type::Id id)
    : mId(id) {
    type::check_scalar(id);
}

ArrayType::ArrayType(type::Id base, ArraySize const& size)
    : mBase(base)
    , mSize(size) {
    type::check_scalar(base);
}

std::size_t hash_value(ArrayType const& type) {
    std::size_t seed = type.mBase;
    boost::hash_combine(seed, type.mSize);
    return seed;
}

bool operator==(TupleType const& a, TupleType const& b) {
    return a.mTypes == b.mTypes;
}

std::size_t hash_value(TupleType const& type) {
    return boost::hash_range(type.mTypes.begin(), type.mTypes.end());
}

// Defined where TupleType is complete, since SharedValue compares the value with TupleType(); an
// empty tuple is therefore held without an allocation.
Type::Type(TupleType const& type)
    : mType(SharedValue<TupleType>(type)) {}

type::Id Type::id() const noexcept {
    if (auto const* scalar = get_if<ScalarType>())
        return scalar->id();
    return get_if<ArrayType>() ? type::Array : type::Tuple;
}

bool operator==(Type const& a, Type const& b) {
    return a.mType == b.mType;
}

std::size_t hash_value(Type const& type) {
    // Seeding with the alternative's index (scalar 0, array 1, tuple 2) brings the kind into the
    // hash, not just its contents.
    std::size_t seed = type.mType.index();
    std::visit([&seed](auto const& kind) { boost::hash_combine(seed, kind); }, type.mType);
    return seed;
}

void write_base_and_dims(std::ostream& out, ArrayType const& type) {
    out << '<' << type.base();
    for (unsigned long dim : type.size())
        out << ", " << dim;
    out << '>';
}

namespace {

void write_type(std::ostream& out, Type const& type) {
    if (auto const* scalar = type.get_if<ScalarType>()) {
        out << scalar->id();
    } else if (auto const* array = type.get_if<ArrayType>()) {
        out << type::Array;
        write_base_and_dims(out, *array);
    } else {
        // Neither scalar nor array leaves the tuple kind, so the pointer is not null here.
        Types const& elements = type.get_if<TupleType>()->types();
        out << type::Tuple << '<';
        // Writes each element through write_type again, so nested tuples come out in full; no
        // elements gives tuple<>.
        write_joined(out, elements.begin(), elements.end(), ", ", write_type);
        out << '>';
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, Type const& type) {
    return write_whole(out, type, write_type);
}

} // namespace core
} // namespace lang

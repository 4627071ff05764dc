/*
 * Builds, reads, compares and assigns typed element arrays whose storage is one shared block held
 * in the variant alternative of its scalar type. The constructor from a type picks that
 * alternative and allocates the block; the other constructors delegate to it and then fill the
 * elements in. Readers reach the block through visit_elements, which restores the element type.
 * After construction only assign writes elements, and it gives the array a block of its own first
 * if the current one is shared.
 */
#include <lang/core/Array.hpp>

#include <lang/core/ConstantError.hpp>

#include <zvx/SoleHolder.hpp>

#include <boost/functional/hash.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/range/counting_range.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace lang {
namespace core {

// For a count of 4 the range is 0, 1, 2, 3; for 0 it is empty.
Indexer all_positions(unsigned long count) {
    return boost::counting_range(0ul, count);
}

namespace {

constexpr double two_to_64 = 18446744073709551616.0;

// An empty result means the value has no exact counterpart in To. The order of the branches
// matters: once same types, bool and double are dealt with, only int and unsigned long remain for
// the last two.
template <class To, class From>
std::optional<To> exact_convert(From value) {
    if constexpr (std::is_same<To, From>::value) {
        return value;
    } else if constexpr (std::is_same<To, bool>::value) {
        // A 2 or 0.5 gives no value, and neither does NaN, which equals nothing.
        if (value == From(0) || value == From(1))
            return value == From(1);
        return std::nullopt;
    } else if constexpr (std::is_same<From, bool>::value) {
        return To(value ? 1 : 0);
    } else if constexpr (std::is_same<From, double>::value) {
        // Finite, integral and within the integer type's range (NaN fails every comparison).
        double const lowest = std::is_same<To, int>::value ? -2147483648.0 : 0.0;
        // The bound is exclusive because the largest unsigned long, 2^64 - 1, has no double of its
        // own. The range is tested before the cast, since casting a double outside the integer's
        // range is undefined.
        double const beyond = std::is_same<To, int>::value ? 2147483648.0 : two_to_64;
        if (value >= lowest && value < beyond && value == std::trunc(value))
            return To(value);
        return std::nullopt;
    } else if constexpr (std::is_same<To, double>::value) {
        double const converted = double(value);
        // The largest unsigned long rounds up to 2^64, which must not be cast back, so that test
        // comes first. The round trip catches lost digits: 2^53 + 1 becomes 2^53 and is refused.
        if (converted < two_to_64 && From(converted) == value)
            return converted;
        return std::nullopt;
    } else if constexpr (std::is_same<To, int>::value) { // from an index
        if (value <= 2147483647ul)
            return int(value);
        return std::nullopt;
    } else { // an int into an index
        if (value >= 0)
            return To(value);
        return std::nullopt;
    }
}

std::string size_text(ArraySize const& size) {
    return boost::lexical_cast<std::string>(size);
}

// The message gives the position as counted from 0.
[[noreturn]] void throw_position_out_of_range(unsigned long position, ArraySize const& size) {
    std::string const positionText = std::to_string(position);
    throw ConstantError("lang:core:positionOutOfRange",
                        "Element position " + positionText +
                            " is beyond the last element of an array of size " + size_text(size),
                        {positionText, size_text(size)});
}

[[noreturn]] void throw_position_count_mismatch() {
    throw ConstantError("lang:core:positionCountMismatch",
                        "Cannot assign elements: the source and destination position lists "
                        "differ in length");
}

template <class T>
[[noreturn]] void throw_inexact(T value, type::Id target) {
    std::ostringstream valueText, typeText, sourceType;
    write_scalar(valueText, value);
    typeText << target;
    sourceType << ScalarTraits<T>::id;
    throw ConstantError("lang:core:inexactConversion",
                        "The " + sourceType.str() + " " + valueText.str() +
                            " cannot be stored in an element of type " + typeText.str() +
                            " without changing its value",
                        {valueText.str(), typeText.str()});
}

} // namespace

Array::Array(ArrayType const& type)
    : mType(type)
    , mCount(type.size().element_count()) {
    // The product of no dimensions is 1, so the count alone would let such a type through as a
    // single element.
    if (type.size().size() == 0)
        throw ConstantError("lang:core:arrayWithoutDimensions",
                            "An array needs at least one dimension");
    if (mCount > max_elements)
        throw ConstantError("lang:core:arrayTooLarge",
                            "An array of size " + size_text(type.size()) + " has " +
                                std::to_string(mCount) + " elements, more than the limit of " +
                                std::to_string(max_elements),
                            {size_text(type.size())});
    dispatch_scalar_type(type.base(), [this](auto zero) {
        using T = decltype(zero);
        std::shared_ptr<T[]> elements;
        // With no elements the pointer stays null, and loops over mCount elements never read it.
        // The parentheses after new set the elements to zero or false.
        if (mCount != 0)
            elements.reset(new T[mCount]());
        mElements = std::move(elements);
    });
}

namespace {

ArrayType one_by_one(type::Id base) {
    unsigned long const dims[] = {1, 1};
    return ArrayType(base, ArraySize(dims, 2));
}

} // namespace

Array::Array(ScalarConstant const& scalar)
    : Array(one_by_one(scalar.type())) {
    scalar.visit([this](auto s) {
        using T = decltype(s.value());
        // The delegated constructor chose the alternative from scalar.type(), so std::get finds
        // the matching one, with exactly one element.
        std::get<std::shared_ptr<T[]>>(mElements)[0] = s.value();
    });
}

void Array::throw_element_count_mismatch(std::size_t given) const {
    throw ConstantError("lang:core:elementCountMismatch",
                        std::to_string(given) + " elements do not fill an array of size " +
                            size_text(size()),
                        {std::to_string(given), size_text(size())});
}

ScalarConstant Array::element(unsigned long position) const {
    if (position >= mCount)
        throw_position_out_of_range(position, size());
    return visit_elements(
        [position](auto const* data) { return ScalarConstant(Scalar(data[position])); });
}

bool Array::all_default() const noexcept {
    return visit_elements([this](auto const* data) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(data)>>;
        // An array without elements counts as all default.
        return std::all_of(data, data + mCount, [](T value) { return identical(value, T()); });
    });
}

void Array::assign(Indexer const& positions, Array const& source, Indexer const& sourcePositions) {
    std::visit(
        [&](auto& elements) {
            using T = typename std::remove_reference_t<decltype(elements)>::element_type;
            // Convert everything before the first write, so that a failure changes nothing.
            std::vector<T> values;
            // The values are buffered, so the source may be this very array: reading positions 0,
            // 1 and writing 1, 0 swaps the two elements.
            source.visit_elements([&](auto const* data) {
                for (unsigned long position : sourcePositions) {
                    if (position >= source.mCount)
                        throw_position_out_of_range(position, source.size());
                    std::optional<T> const value = exact_convert<T>(data[position]);
                    if (!value)
                        throw_inexact(data[position], base());
                    values.push_back(*value);
                }
            });
            std::size_t count = 0;
            for (unsigned long position : positions) {
                // A third destination for two values stops here; too few destinations are caught
                // after the loop.
                if (count == values.size())
                    throw_position_count_mismatch();
                if (position >= mCount)
                    throw_position_out_of_range(position, size());
                ++count;
            }
            if (count != values.size())
                throw_position_count_mismatch();
            // Nothing to write, so a shared block stays shared.
            if (values.empty())
                return;
            if (!zvx::is_sole_holder(elements)) {
                std::shared_ptr<T[]> copy(new T[mCount]);
                // The old block is let go only after the copy is complete, so a failed allocation
                // leaves the array as it was.
                std::copy(elements.get(), elements.get() + mCount, copy.get());
                elements = std::move(copy);
            }
            auto value = values.begin();
            // This second walk relies on positions yielding the same sequence as the checking
            // walk. If a position occurs twice, the later value stays.
            for (unsigned long position : positions)
                elements[position] = *value++;
        },
        mElements);
}

bool operator==(Array const& a, Array const& b) {
    // Equal types imply the same alternative and element count, which the std::get and the
    // unbounded std::equal below depend on.
    if (a.mType != b.mType)
        return false;
    return a.visit_elements([&a, &b](auto const* data) {
        using T = std::remove_const_t<std::remove_pointer_t<decltype(data)>>;
        T const* other = std::get<std::shared_ptr<T[]>>(b.mElements).get();
        // Copies that still share a block are equal without a look at their elements.
        return data == other ||
               std::equal(data, data + a.mCount, other, [](T x, T y) { return identical(x, y); });
    });
}

// To agree with operator==, hash_scalar must give the same hash for any two values that identical
// accepts.
std::size_t hash_value(Array const& array) {
    std::size_t seed = hash_value(array.mType);
    array.visit_elements([&](auto const* data) {
        for (unsigned long i = 0; i != array.mCount; ++i)
            boost::hash_combine(seed, hash_scalar(data[i]));
    });
    return seed;
}

} // namespace core
} // namespace lang

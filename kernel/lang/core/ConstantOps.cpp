/*
 * Evaluates minus, plus and not on scalar and array constants. apply first refuses the operators
 * and operand kinds it has no rule for, then gives map_elements a function that returns an
 * optional. map_elements runs it on the scalar or on each array element and builds a new constant
 * of the same shape, leaving the operand as it was. An empty optional becomes a ConstantError that
 * names the operator and the value.
 */
#include <lang/core/ConstantOps.hpp>

#include <lang/core/ConstantError.hpp>

#include <boost/lexical_cast.hpp>

#include <climits>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace lang {
namespace core {

bool ambiguous_op(op::Id id) noexcept {
    return id == op::Uminus || id == op::Uplus;
}

namespace {

template <class T>
std::optional<T> negated(T value) {
    // The negation of INT_MIN does not fit in an int and would overflow, so it has no result; 3
    // gives -3.
    if constexpr (std::is_same<T, double>::value)
        return -value;
    else if constexpr (std::is_same<T, int>::value)
        return value == INT_MIN ? std::nullopt : std::optional<T>(-value);
    else if constexpr (std::is_same<T, unsigned long>::value) // only 0 has an index negation
        return value == 0 ? std::optional<T>(value) : std::nullopt;
    else
        return std::optional<T>(); // a boolean has no negation
}

template <class T>
std::optional<bool> logical_not(T value) {
    // NaN == 0 is false, so without this test the not of NaN would quietly be false.
    if constexpr (std::is_same<T, double>::value)
        if (std::isnan(value))
            return std::nullopt;
    return value == T(0);
}

std::string op_name(op::Id id) {
    // Streaming an id outside the table throws std::out_of_range, which would replace the
    // ConstantError being built, so such an id is shown as its number.
    if (id < 0 || id >= op::count)
        return "of id " + std::to_string(int(id));
    return boost::lexical_cast<std::string>(id);
}

[[noreturn]] void throw_not_applicable(op::Id id, std::string const& what) {
    std::string const name = op_name(id);
    throw ConstantError("lang:core:opNotApplicable",
                        "The operator " + name + " cannot be applied to " + what, {name});
}

template <class T>
[[noreturn]] void throw_no_result(op::Id id, T value) {
    std::ostringstream text;
    text << ScalarTraits<T>::id << ' ';
    write_scalar(text, value);
    std::string const name = op_name(id);
    throw ConstantError("lang:core:opNoResult",
                        "The operator " + name + " of the " + text.str() +
                            " has no value of its result type",
                        {name, text.str()});
}

// The constant of the same shape whose elements are f of the operand's elements; f gives nullopt
// where the result has no value.
template <class F>
Constant map_elements(op::Id id, Constant const& constant, F f) {
    auto const result_of = [id, &f](auto value) {
        auto const result = f(value);
        if (!result)
            throw_no_result(id, value);
        return *result;
    };
    if (ScalarConstant const* scalar = constant.get_if<ScalarConstant>())
        return scalar->visit(
            [&](auto s) { return Constant(ScalarConstant(Scalar(result_of(s.value())))); });
    // The pointer needs no null test: apply has already refused tuples, so what is not a scalar is
    // an array.
    Array const& array = *constant.get_if<Array>();
    return array.visit_elements([&](auto const* data) {
        // The element type follows f: not of the doubles 0 and 2 gives the booleans true and
        // false.
        std::vector<decltype(result_of(*data))> results;
        results.reserve(array.element_count());
        for (unsigned long i = 0; i != array.element_count(); ++i)
            results.push_back(result_of(data[i]));
        return Constant(Array(array.size(), results));
    });
}

} // namespace

Constant apply(op::Id id, Constant const& constant) {
    if (!ambiguous_op(id) && id != op::Not)
        throw_not_applicable(id, "a constant");
    if (constant.get_if<Tuple>())
        throw_not_applicable(id, "a tuple");
    Array const* array = constant.get_if<Array>();
    type::Id const base = array ? array->base() : constant.get_if<ScalarConstant>()->type();
    if (id == op::Not)
        return map_elements(id, constant, [](auto value) { return logical_not(value); });
    // Needed for uplus, whose function accepts every value; it also refuses an empty boolean
    // array, where no element would reach f.
    if (base == type::Bool)
        throw_not_applicable(id, "a constant of type bool");
    if (id == op::Uminus)
        return map_elements(id, constant, [](auto value) { return negated(value); });
    return map_elements(id, constant, [](auto value) { return std::optional(value); });
}

} // namespace core
} // namespace lang

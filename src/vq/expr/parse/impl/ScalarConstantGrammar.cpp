/*
 * Converts the digits of integer and index literals to scalars and instantiates the scalar
 * grammar.
 */
#include <vq/expr/parse/impl/ScalarConstantGrammarDef.hpp>

#include <lang/core/ConstantError.hpp>

#include <zvx/Utf.hpp>

namespace lang {
namespace core {

void transform(Scalar<int>& target, std::string const& parsed) {
    int value = 0;
    // The grammar passes only a sign and digits, so failure means range: 2147483648 throws here
    // instead of being retried as a real.
    if (vq::parse::from_literal(parsed, value) != std::errc())
        throw ConstantError("lang:core:integerOutOfRange",
                            "The integer literal " + zvx::printable_text(parsed) +
                                " is outside the 32-bit integer range, -2147483648 to 2147483647",
                            {parsed});
    target = Scalar<int>(value);
}

void transform(Scalar<unsigned long>& target, std::string const& parsed) {
    unsigned long value = 0;
    // The result needs no check, as the look-ahead already bounded the digits.
    vq::parse::from_literal(parsed, value);
    target = Scalar<unsigned long>(value);
}

} // namespace core
} // namespace lang

template struct lang::core::ScalarConstantGrammar<vq::parse::Iterator>;

/*
 * Puts the form's name into the error's message and its argument list.
 */
#include <lang/core/ArrayForms.hpp>

namespace lang {
namespace core {

IncorrectSyntax::IncorrectSyntax(std::string const& form)
    : zvx::MessageException("lang:core:IncorrectSyntax", "Incorrect syntax of " + form, {form}) {}

} // namespace core
} // namespace lang

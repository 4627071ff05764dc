/*
 * Hands identifier, message and objects to the base exception; clone returns a heap copy that
 * keeps the derived type.
 */
#include <lang/core/ConstantError.hpp>

namespace lang {
namespace core {

ConstantError::ConstantError(std::string id, std::string message, std::vector<std::string> objects)
    : zvx::MessageException(std::move(id), std::move(message), std::move(objects)) {}

ConstantError::~ConstantError() = default;

ConstantError* ConstantError::clone() const {
    return new ConstantError(*this);
}

} // namespace core
} // namespace lang

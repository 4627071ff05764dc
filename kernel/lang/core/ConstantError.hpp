#pragma once

#include <zvx/MessageException.hpp>

#include <string>
#include <vector>

namespace lang {
namespace core {

// Thrown by the constants and types of the language kernel: a refused type id, array size,
// concatenation, element conversion or operator. The message identifier tells the cases apart.
class ConstantError : public zvx::MessageException {
public:
    ConstantError(std::string id, std::string message, std::vector<std::string> objects = {});
    ~ConstantError() override;

    ConstantError* clone() const override;
};

} // namespace core
} // namespace lang

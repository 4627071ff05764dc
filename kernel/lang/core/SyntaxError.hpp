#pragma once

#include <zvx/MessageException.hpp>

#include <string>

namespace lang {
namespace core {

// The exception of every parse entry point: the text was not accepted. Holds the whole input.
class SyntaxError : public zvx::MessageException {
public:
    explicit SyntaxError(std::string const& text);
    ~SyntaxError() override;

    std::string const& text() const noexcept { return mText; }
    SyntaxError* clone() const override;

private:
    std::string mText;
};

} // namespace core
} // namespace lang

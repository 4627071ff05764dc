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

// A text nested deeper than the parser reads: every level of nesting costs stack, and no text
// may exhaust it.
class NestingTooDeep : public zvx::MessageException {
public:
    explicit NestingTooDeep(unsigned long limit);
    ~NestingTooDeep() override;

    NestingTooDeep* clone() const override;
};

} // namespace core
} // namespace lang

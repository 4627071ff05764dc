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

protected:
    // A refusal with a reason beyond "not this language", added to the message.
    SyntaxError(std::string const& text, std::string const& reason);

private:
    std::string mText;
};

// A text nested deeper than the parser reads: every level of nesting costs stack, and no text
// may exhaust it.
class NestingTooDeep : public SyntaxError {
public:
    NestingTooDeep(std::string const& text, unsigned long limit);
    ~NestingTooDeep() override;

    unsigned long limit() const noexcept { return mLimit; }
    NestingTooDeep* clone() const override;

private:
    unsigned long mLimit;
};

} // namespace core
} // namespace lang

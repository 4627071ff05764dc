#include <lang/core/SyntaxError.hpp>

#include <zvx/Utf.hpp>

namespace lang {
namespace core {
namespace {

// The message quotes at most this many bytes of the text, escaped as zvx::printable_text does;
// the whole text stays in text().
constexpr std::size_t kQuotedBytes = 200;

std::string message_for(std::string const& text) {
    if (text.size() <= kQuotedBytes)
        return "syntax error in \"" + zvx::printable_text(text) + "\"";
    // The cut goes back to the start of a UTF-8 sequence that it would split.
    std::size_t cut = kQuotedBytes;
    while (cut > kQuotedBytes - 3 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return "syntax error in \"" + zvx::printable_text(text.substr(0, cut)) + "...\" (" +
           std::to_string(text.size()) + " bytes)";
}

} // namespace

SyntaxError::SyntaxError(std::string const& text)
    : zvx::MessageException("lang:core:SyntaxError", message_for(text))
    , mText(text) {}

SyntaxError::SyntaxError(std::string const& text, std::string const& reason)
    : zvx::MessageException("lang:core:SyntaxError", message_for(text) + ": " + reason)
    , mText(text) {}

SyntaxError::~SyntaxError() = default;

SyntaxError* SyntaxError::clone() const {
    return new SyntaxError(*this);
}

NestingTooDeep::NestingTooDeep(std::string const& text, unsigned long limit)
    : SyntaxError(text, "it nests expressions, constants, types or events more than " +
                            std::to_string(limit) + " levels deep")
    , mLimit(limit) {}

NestingTooDeep::~NestingTooDeep() = default;

NestingTooDeep* NestingTooDeep::clone() const {
    return new NestingTooDeep(*this);
}

} // namespace core
} // namespace lang

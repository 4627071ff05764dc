/*
 * Checks that a text is a well-formed unit expression and returns it unchanged, or throws an
 * exception that quotes it. One checker object reads the text once from left to right. Its parsing
 * methods share a single position that only moves forward, and the first mismatch ends the check.
 * Acceptance concerns the syntax alone; the unit names are not looked up.
 */
#include <units2/core/ExprString.hpp>

#include <zvx/CharClass.hpp>

#include <zvx/MessageException.hpp>
#include <zvx/Utf.hpp>

#include <cstddef>

namespace units2 {
namespace core {
namespace detail {
namespace {

// Deeper nesting is no plausible unit and would only risk the stack.
constexpr std::size_t kMaxParenthesisDepth = 256;

// Recursive descent over: expression = term {("*" | "/") term}; term = factor ["^" integer];
// factor = identifier | "1" | "(" expression ")". Blanks may stand around every token.
class UnitExpressionCheck {
public:
    explicit UnitExpressionCheck(std::string const& text)
        : mText(text) {}

    // Empty or blank text is accepted. Otherwise nothing may be left over: in "m s" the expression
    // ends after m, and the unread s makes the result false.
    bool accepts() {
        skip_blanks();
        if (at_end())
            return true;
        if (!expression())
            return false;
        skip_blanks();
        return at_end();
    }

private:
    bool expression() {
        if (!term())
            return false;
        while (skip_blanks(), accept('*') || accept('/'))
            if (!term())
                return false;
        return true;
    }

    bool term() {
        if (!factor())
            return false;
        skip_blanks();
        // At most one exponent per factor: in "m^2^3" the second ^ stays unread, so accepts()
        // fails.
        return !accept('^') || (skip_blanks(), signed_integer());
    }

    bool factor() {
        skip_blanks();
        if (!at_end() && zvx::is_ascii_letter(mText[mPos])) {
            while (!at_end() && zvx::is_identifier_char(mText[mPos]))
                ++mPos;
            return true;
        }
        if (accept('1'))
            return true;
        if (!accept('(') || mDepth == kMaxParenthesisDepth)
            return false;
        ++mDepth;
        bool const inner = expression() && (skip_blanks(), accept(')'));
        // Lowered on failure too, so the count is of parentheses open now: "(a)*(b)" never exceeds
        // 1.
        --mDepth;
        return inner;
    }

    bool signed_integer() {
        if (!accept('+'))
            accept('-');
        std::size_t const digitsStart = mPos;
        while (!at_end() && zvx::is_ascii_digit(mText[mPos]))
            ++mPos;
        // An unmoved position means no digit followed, which refuses a lone sign as in "m^-".
        return mPos != digitsStart;
    }

    bool at_end() const { return mPos == mText.size(); }
    bool accept(char c) {
        if (at_end() || mText[mPos] != c)
            return false;
        ++mPos;
        return true;
    }
    void skip_blanks() {
        while (!at_end() && (mText[mPos] == ' ' || mText[mPos] == '\t'))
            ++mPos;
    }

    // A reference, so the text must outlive the checker.
    std::string const& mText;
    std::size_t mPos = 0;
    std::size_t mDepth = 0;
};

} // namespace

std::string CheckExprString::operator()(std::string const& text) const {
    if (!UnitExpressionCheck(text).accepts())
        throw zvx::MessageException(
            "units2:InvalidUnit",
            "\"" + zvx::printable_text(text) + "\" is not a valid unit expression", {text});
    return text;
}

} // namespace detail
} // namespace core
} // namespace units2

#pragma once

#include <vq/core/Expression.hpp>

#include <iosfwd>
#include <string>

namespace vq {
namespace core {

// The text that the expression grammar reads back as an equal expression, with the fewest
// parentheses that keep its structure.
std::ostream& operator<<(std::ostream& out, Expression const& expression);
// "@(parameters)(body){brace list}"
std::ostream& operator<<(std::ostream& out, Function const& function);
// The condition, the assert type, the message identifier, the message and the "#" tags.
std::ostream& operator<<(std::ostream& out, Assert const& assert);

// The text of an expression that a brace follows, as an event's condition: a path that the
// assertion form would read together with the brace is enclosed in parentheses.
std::ostream& write_before_brace(std::ostream& out, Expression const& expression);

// The text of an expression that follows another expression or a value path with only blanks
// between them: parenthesised where its first character would continue the text before it (a
// sign, a bracket, a brace, an angle bracket).
std::string separated_text(Expression const& expression);

} // namespace core
} // namespace vq

#pragma once

#include <iosfwd>
#include <string>

namespace lang {
namespace core {
namespace op {

enum Id : int {
    Uminus,
    Uplus,
    Not,
    Plus,
    Minus,
    Times,
    Mtimes,
    Rdivide,
    Mrdivide,
    Power,
    Mpower,
    Lt,
    Le,
    Gt,
    Ge,
    Eq,
    Ne,
    And,
    Or,
    Xor,
    Mod,
    Rem,
    Abs,
    Sign,
    Sqrt,
    Exp,
    Log,
    Log10,
    Sin,
    Cos,
    Tan,
    Asin,
    Acos,
    Atan,
    Atan2,
    Sinh,
    Cosh,
    Tanh,
    Floor,
    Ceil,
    Transpose,
    Round,
};

constexpr int count = 42;

// The text template of the operator: "%0" stands for the first operand, "%1" for the second.
std::string format(Id id);
// Smaller keys bind tighter; only infix templates use them.
unsigned precidence(Id id);
// 1 folds a chain from the left, 2 from the right.
unsigned binding(Id id);
// The number of operands of an operator without an accumulating form.
unsigned arity(Id id);
// The operator's name, as an operator call writes it.
std::ostream& operator<<(std::ostream& out, Id id);

// The tokens of an operator's template, taken from it once per process: the expression grammar
// reads operators by them and the expression printer writes them.
struct Tokens {
    // Whether the whole template is "%0", spaces, a run without whitespace, spaces, "%1": the
    // operator then stands on the infix level of its precedence key, written with the run, infix,
    // between its operands. An empty run puts the operator on its level with no token.
    bool infixLevel = false;
    std::string infix;
    // What stands before a final "%0", "" when the template does not end with one.
    std::string prefix;
    // What follows a leading "%0", "" when the template does not begin with one.
    std::string postfix;
};
Tokens const& tokens(Id id);

} // namespace op

namespace accum {

enum Id : int { None = -1, Sum, Prod, All, Any, Cumsum, Cumprod };

constexpr int count = 6;

// The accumulating form of an operator, or None.
Id from_base(op::Id id);
std::ostream& operator<<(std::ostream& out, Id id);

} // namespace accum

namespace extrema {

enum Id : int { Min, Max };

constexpr int count = 2;

std::ostream& operator<<(std::ostream& out, Id id);

} // namespace extrema
} // namespace core
} // namespace lang

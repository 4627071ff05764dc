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

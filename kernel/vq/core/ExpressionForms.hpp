#pragma once

// The expression forms the expression variant names. The language's forms are complete here;
// the expression kernel's hold expressions, so they are only declared here and defined in
// CalculusForms.hpp and Tag.hpp, which Expression.hpp includes once class Expression is complete.

#include <lang/core/ArrayForms.hpp>

namespace vq {
namespace core {

class Function;
class Der;
class Dot;
class Integ;
class Delay;
class TransferFunction;
class Edge;
class Last;
class Update;
class Sample;
class Assertion;
class Tag;

} // namespace core
} // namespace vq

#pragma once

#include <vq/core/TaggedEquation.hpp>

namespace vq {
namespace core {

// An equation of a system, with its tags.
class Equation : public detail::TaggedEquation<Equation> {
public:
    using TaggedEquation::TaggedEquation;
};

} // namespace core
} // namespace vq

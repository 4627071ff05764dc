#pragma once

#include <vq/core/TaggedEquation.hpp>

namespace vq {
namespace core {

// A constraint equation of a system, with its tags.
class ConstraintEquation : public detail::TaggedEquation<ConstraintEquation> {
public:
    using TaggedEquation::TaggedEquation;
};

} // namespace core
} // namespace vq

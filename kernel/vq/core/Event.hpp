#pragma once

#include <vq/core/Equation.hpp>
#include <vq/core/Expression.hpp>
#include <vq/core/Vector.hpp>

#include <boost/optional.hpp>

#include <memory>

namespace vq {
namespace core {

// An event of a system: a condition, the equations and nested events that apply when it holds,
// and optionally the event to try otherwise. A handle to shared storage, so copies are cheap;
// equality compares the whole event. The default event shares one static record and allocates
// nothing.
class Event {
public:
    Event() noexcept = default;
    Event(Expression const& condition, Vector<Equation> const& equations,
          Vector<Event> const& events, boost::optional<Event> const& elseEvent);

    Expression const& condition() const noexcept;
    Vector<Equation> const& equations() const noexcept;
    Vector<Event> const& events() const noexcept;
    boost::optional<Event> const& elseEvent() const noexcept;

    friend bool operator==(Event const& a, Event const& b);
    friend bool operator!=(Event const& a, Event const& b) { return !(a == b); }

private:
    struct Rep;
    Rep const& rep() const noexcept;

    std::shared_ptr<Rep> mRep;
};

} // namespace core
} // namespace vq

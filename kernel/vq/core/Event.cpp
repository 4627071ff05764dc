#include <vq/core/Event.hpp>

#include <zvx/SoleHolder.hpp>

#include <utility>

namespace vq {
namespace core {

struct Event::Rep {
    Rep() = default;
    Rep(Expression const& condition, Vector<Equation> const& equations, Vector<Event> const& events,
        boost::optional<Event> const& elseEvent)
        : condition(condition)
        , equations(equations)
        , events(events)
        , elseEvent(elseEvent) {}
    Rep(Rep const&) = delete;
    Rep& operator=(Rep const&) = delete;

    // Releases the else-events this record alone holds one after the other, so that destroying a
    // long else-chain does not nest one destructor call per event.
    ~Rep() {
        std::shared_ptr<Rep> next = release_else();
        while (next && zvx::is_sole_holder(next))
            next = next->release_else();
    }

    std::shared_ptr<Rep> release_else() noexcept {
        std::shared_ptr<Rep> taken;
        if (elseEvent) {
            // The pointer is moved out first, so clearing the optional destroys only an empty
            // handle.
            taken = std::move(elseEvent->mRep);
            elseEvent = boost::none;
        }
        return taken;
    }

    Expression condition;
    Vector<Equation> equations;
    Vector<Event> events;
    boost::optional<Event> elseEvent;
};

Event::Event(Expression const& condition, Vector<Equation> const& equations,
             Vector<Event> const& events, boost::optional<Event> const& elseEvent)
    : mRep(std::make_shared<Rep>(condition, equations, events, elseEvent)) {}

Event::Rep const& Event::rep() const noexcept {
    static Rep const empty;
    return mRep ? *mRep : empty;
}

Expression const& Event::condition() const noexcept {
    return rep().condition;
}
Vector<Equation> const& Event::equations() const noexcept {
    return rep().equations;
}
Vector<Event> const& Event::events() const noexcept {
    return rep().events;
}
boost::optional<Event> const& Event::elseEvent() const noexcept {
    return rep().elseEvent;
}

// Walks both else-chains side by side rather than recursing along them.
bool operator==(Event const& a, Event const& b) {
    Event::Rep const* x = &a.rep();
    Event::Rep const* y = &b.rep();
    // Reaching the same record on both sides settles the rest, so chains with a shared tail stop
    // there.
    while (x != y) {
        if (x->condition != y->condition || x->equations != y->equations || x->events != y->events)
            return false;
        // One chain has ended: they are equal only if both end here.
        if (!x->elseEvent || !y->elseEvent)
            return !x->elseEvent && !y->elseEvent;
        x = &x->elseEvent->rep();
        y = &y->elseEvent->rep();
    }
    return true;
}

} // namespace core
} // namespace vq

/*
 * Assembles, exchanges and compares whole systems part by part. The constructor, swap and
 * operator== each list the same eleven members, so a new member has to be added to all three;
 * otherwise it would stay at its default, remain behind in a swap or be ignored in comparisons.
 */
#include <vq/core/System.hpp>

#include <utility>

namespace vq {
namespace core {

System::System(Values const& values, Observables const& observables,
               SubsystemInstances const& subsystemInstances, Vector<Equation> const& equations,
               Vector<ConstraintEquation> const& constraintEquations,
               Vector<InitialEquation> const& initialEquations, Vector<Event> const& events,
               Vector<Assert> const& asserts, Vector<Zc> const& zcs,
               boost::optional<Origin> const& origin, Notes const& notes)
    : mValues(values)
    , mObservables(observables)
    , mSubsystemInstances(subsystemInstances)
    , mEquations(equations)
    , mConstraintEquations(constraintEquations)
    , mInitialEquations(initialEquations)
    , mEvents(events)
    , mAsserts(asserts)
    , mZcs(zcs)
    , mOrigin(origin)
    , mNotes(notes) {}

void System::swap(System& other) noexcept {
    using std::swap;
    // The unqualified calls let argument-dependent lookup choose a type's own swap, with std::swap
    // as the fallback. Since this function is noexcept, an exception from one of them would end
    // the program.
    swap(mValues, other.mValues);
    swap(mObservables, other.mObservables);
    swap(mSubsystemInstances, other.mSubsystemInstances);
    swap(mEquations, other.mEquations);
    swap(mConstraintEquations, other.mConstraintEquations);
    swap(mInitialEquations, other.mInitialEquations);
    swap(mEvents, other.mEvents);
    swap(mAsserts, other.mAsserts);
    swap(mZcs, other.mZcs);
    swap(mOrigin, other.mOrigin);
    swap(mNotes, other.mNotes);
}

bool operator==(System const& a, System const& b) {
    // Origin and notes take part too, so two systems with identical equations but different notes
    // are unequal. The first difference ends the comparison.
    return a.mValues == b.mValues && a.mObservables == b.mObservables &&
           a.mSubsystemInstances == b.mSubsystemInstances && a.mEquations == b.mEquations &&
           a.mConstraintEquations == b.mConstraintEquations &&
           a.mInitialEquations == b.mInitialEquations && a.mEvents == b.mEvents &&
           a.mAsserts == b.mAsserts && a.mZcs == b.mZcs && a.mOrigin == b.mOrigin &&
           a.mNotes == b.mNotes;
}

} // namespace core
} // namespace vq

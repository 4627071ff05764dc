#pragma once

#include <lang/core/Path.hpp>

#include <vq/core/Assert.hpp>
#include <vq/core/ConstraintEquation.hpp>
#include <vq/core/Equation.hpp>
#include <vq/core/Event.hpp>
#include <vq/core/InitialEquation.hpp>
#include <vq/core/Notes.hpp>
#include <vq/core/Observable.hpp>
#include <vq/core/Origin.hpp>
#include <vq/core/SubsystemId.hpp>
#include <vq/core/SubsystemInstance.hpp>
#include <vq/core/Value.hpp>
#include <vq/core/Vector.hpp>
#include <vq/core/Zc.hpp>

#include <zvx/SequenceMap.hpp>

#include <boost/functional/hash.hpp>
#include <boost/optional.hpp>

#include <functional>

namespace vq {
namespace core {

using Values = zvx::SequenceMap<lang::core::ValuePath, Value, boost::hash<lang::core::ValuePath>,
                                std::equal_to<lang::core::ValuePath>>;
using Observables =
    zvx::SequenceMap<lang::core::ValuePath, Observable, boost::hash<lang::core::ValuePath>,
                     std::equal_to<lang::core::ValuePath>>;
using SubsystemInstances = zvx::SequenceMap<SubsystemId, SubsystemInstance,
                                            boost::hash<SubsystemId>, std::equal_to<SubsystemId>>;

// One system: its eleven parts, each in shared storage, so copies are cheap.
class System {
public:
    // Such a system has no entries and no origin, and prints as no text.
    System() = default;
    System(Values const& values, Observables const& observables,
           SubsystemInstances const& subsystemInstances, Vector<Equation> const& equations,
           Vector<ConstraintEquation> const& constraintEquations,
           Vector<InitialEquation> const& initialEquations, Vector<Event> const& events,
           Vector<Assert> const& asserts, Vector<Zc> const& zcs,
           boost::optional<Origin> const& origin, Notes const& notes);

    Values const& values() const noexcept { return mValues; }
    Observables const& observables() const noexcept { return mObservables; }
    SubsystemInstances const& subsystemInstances() const noexcept { return mSubsystemInstances; }
    Vector<Equation> const& equations() const noexcept { return mEquations; }
    Vector<ConstraintEquation> const& constraintEquations() const noexcept {
        return mConstraintEquations;
    }
    Vector<InitialEquation> const& initialEquations() const noexcept { return mInitialEquations; }
    Vector<Event> const& events() const noexcept { return mEvents; }
    Vector<Assert> const& asserts() const noexcept { return mAsserts; }
    Vector<Zc> const& zcs() const noexcept { return mZcs; }
    boost::optional<Origin> const& origin() const noexcept { return mOrigin.get(); }
    Notes const& notes() const noexcept { return mNotes; }

    // Exchanges the systems member by member.
    void swap(System& other) noexcept;
    // Lets generic code that calls swap unqualified exchange the members directly instead of
    // moving whole systems through a temporary.
    friend void swap(System& a, System& b) noexcept { a.swap(b); }

    friend bool operator==(System const& a, System const& b);
    friend bool operator!=(System const& a, System const& b) { return !(a == b); }

private:
    Values mValues;
    Observables mObservables;
    SubsystemInstances mSubsystemInstances;
    Vector<Equation> mEquations;
    Vector<ConstraintEquation> mConstraintEquations;
    Vector<InitialEquation> mInitialEquations;
    Vector<Event> mEvents;
    Vector<Assert> mAsserts;
    Vector<Zc> mZcs;
    SharedOrigin mOrigin;
    // A default Notes has no map allocated, yet it equals one whose map is allocated but empty, so
    // that difference does not make systems unequal.
    Notes mNotes;
};

} // namespace core
} // namespace vq

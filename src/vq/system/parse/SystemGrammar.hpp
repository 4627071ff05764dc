#pragma once

#include <vq/expr/parse/impl/ContainerPathGrammar.hpp>
#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/OriginGrammar.hpp>
#include <vq/expr/parse/impl/QuotedStringGrammar.hpp>
#include <vq/expr/parse/impl/ValuePathGrammar.hpp>
#include <vq/expr/parse/impl/ValueTailGrammar.hpp>
#include <vq/expr/parse/impl/VxIdPathGrammar.hpp>
#include <vq/system/parse/KeyedInsert.hpp>

#include <vq/core/Enumerations.hpp>
#include <vq/core/System.hpp>
#include <vq/core/TransformInfo.hpp>

#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/optional.hpp>
#include <boost/spirit/include/qi_symbols.hpp>

#include <vector>

namespace vq {
namespace core {

// The parsed parts of a system, in text order.
struct SystemV {
    Values values;
    Observables observables;
    SubsystemInstances subsystemInstances;
    Vector<Equation> equations;
    Vector<ConstraintEquation> constraintEquations;
    Vector<InitialEquation> initialEquations;
    Vector<Event> events;
    Vector<Assert> asserts;
    Vector<Zc> zcs;
    boost::optional<Origin> origin;
    Notes notes;
};

struct NoteV {
    int key = 0;
    lang::core::QuotedString text;
};
using NotesV = std::vector<NoteV>;

void transform(System& target, SystemV const& parsed);
// Files the notes in text order into the notes handed in; a negative key keeps its 32 bits.
void transform(Notes& target, NotesV const& parsed);
void transform(Values& target, ValuesV const& parsed);
void transform(Observables& target, ObservablesV const& parsed);
void transform(SubsystemInstances& target, SubsystemInstancesV const& parsed);

// One transform-information entry in text order. The note stays 64 bits wide here so that the
// conversion can refuse, rather than truncate, a number beyond 32 bits.
struct TransformInfoEntryV {
    TransformType::Type type = TransformType::None;
    lang::core::ContainerPath container;
    unsigned long objectNote = 0;
    boost::optional<lang::core::ValueTail> ancestor;
    boost::optional<lang::core::ValueTail> parent;
    boost::optional<lang::core::ContainerPath> subsystem;
    boost::optional<unsigned long> excludeRange;
};
using TransformInfoV = std::vector<TransformInfoEntryV>;

// The null note stands for Origin::MAX_NOTE().
void transform(unsigned long& note, NullNoteType const& parsed);
// Nests the entries, the first written outermost; refuses a note beyond 32 bits.
void transform(TransformInfo& target, TransformInfoV const& parsed);

} // namespace core
} // namespace vq

BOOST_FUSION_ADAPT_STRUCT(vq::core::SystemV, values, observables, subsystemInstances, equations,
                          constraintEquations, initialEquations, events, asserts, zcs, origin,
                          notes)
BOOST_FUSION_ADAPT_STRUCT(vq::core::NoteV, key, text)
BOOST_FUSION_ADAPT_STRUCT(vq::core::TransformInfoEntryV, type, container, objectNote, ancestor,
                          parent, subsystem, excludeRange)

namespace vq {
namespace core {

// A system text: comment lines, then the sections in their fixed order.
template <class Iterator>
struct SystemGrammar : boost::spirit::qi::grammar<Iterator, System(), parse::Skipper> {
    SystemGrammar();

    template <class T>
    using Rule = lang::core::RuleBase<T()>;
    template <class E>
    using Table = boost::spirit::qi::symbols<char, E>;

    ExpressionGrammar<Iterator> mExpressionGrammar;
    OriginGrammar<Iterator> mOriginGrammar;
    QuotedStringGrammar<Iterator> mQuotedStringGrammar;
    ContainerPathGrammar<Iterator> mContainerPathGrammar;
    ValueTailGrammar<Iterator> mValueTailGrammar;
    lang::core::ValuePathGrammar<Iterator> mValuePathGrammar;
    VxIdPathGrammar<Iterator> mVxIdPathGrammar;

    Table<ZcType::Type> mZcType;
    Table<Priority::Type> mPriority;
    Table<NominalSource::Type> mNominalSource;
    Table<ObservableFlags::Flag> mObservableFlag;
    Table<TransformType::Type> mTransformType;

    // The values that systems without a section share.
    struct SectionDefaults {
        Values values;
        Observables observables;
        SubsystemInstances subsystemInstances;
        Vector<Equation> equations;
        Vector<ConstraintEquation> constraintEquations;
        Vector<InitialEquation> initialEquations;
        Vector<Event> events;
        Vector<Assert> asserts;
        Vector<Zc> zcs;
        Notes notes;
    } const mDefaults;

    Rule<Equation> mEquation;
    Rule<Vector<Equation>> mEquations;
    Rule<ConstraintEquation> mConstraintEquation;
    Rule<Vector<ConstraintEquation>> mConstraintEquations;
    Rule<InitialEquation> mInitialEquation;
    Rule<Vector<InitialEquation>> mInitialEquations;
    Rule<Event> mEvent;
    Rule<Vector<Event>> mEvents;
    Rule<Observable> mObservable;
    Rule<SubsystemInstance> mSubsystemInstance;
    Rule<SubsystemInstancesV> mSubsystemInstancesV;
    Rule<SubsystemInstances> mSubsystemInstances;
    Rule<SystemV> mSystemV;
    Rule<System> mSystem;
    Rule<Zc> mZc;
    Rule<Vector<Zc>> mZcs;
    Rule<NoteV> mNoteV;
    Rule<NotesV> mNotesV;
    Rule<Notes> mNotes;
    Rule<Value> mValue;
    Rule<ValuesV> mValuesV;
    Rule<Values> mValues;
    Rule<ObservablesV> mObservablesV;
    Rule<Observables> mObservables;
    Rule<boost::optional<Origin>> mOptionalOrigin;
    Rule<TransformInfo> mTransformInfo;
    Rule<TransformInfoV> mTransformInfoV;
    Rule<boost::optional<TransformInfo>> mOptionalTransformInfo;
    Rule<NullNoteType> mNullNote;
    // The asserts block; until asserts can be read it stays undefined and refuses every block.
    Rule<Vector<Assert>> mAssert;
    Rule<Values> mNoValues;
    Rule<Observables> mNoObservables;
    Rule<Vector<Equation>> mNoEquations;
    Rule<SubsystemInstances> mNoSubsystemInstances;
    Rule<Vector<ConstraintEquation>> mNoConstraintEquations;
    Rule<Vector<InitialEquation>> mNoInitialEquations;
    Rule<Vector<Event>> mNoEvents;
    Rule<Vector<Assert>> mNoAsserts;
    Rule<Vector<Zc>> mNoZcs;
    Rule<Notes> mNoNotes;
    Rule<System> mSystemFinal;
};

extern template struct SystemGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

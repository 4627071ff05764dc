/*
 * Declares the grammar of a system text, the plain structs it parses into and the conversions from
 * those structs to the model types. Spirit fills a struct by position through its Fusion
 * adaptation, so each adaptation list has to follow the order of the parts in the rule that fills
 * it. Rules mostly come in pairs: the one whose name ends in V collects the parts, and its partner
 * without the V yields the model type through the matching transform overload. A change to the
 * text format therefore usually touches four places: the struct, its adaptation, the transform and
 * the rule.
 */
#pragma once

#include <vq/expr/parse/impl/ConstantGrammar.hpp>
#include <vq/expr/parse/impl/ContainerPathGrammar.hpp>
#include <vq/expr/parse/impl/ExpressionGrammar.hpp>
#include <vq/expr/parse/impl/OriginGrammar.hpp>
#include <vq/expr/parse/impl/QuotedStringGrammar.hpp>
#include <vq/expr/parse/impl/TypeGrammar.hpp>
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

#include <set>
#include <string>
#include <vector>

namespace vq {
namespace core {

// The parsed parts of a system, in text order.
struct SystemV {
    // A section missing from the text arrives as an empty container, just like one written empty.
    Values values;
    Observables observables;
    SubsystemInstances subsystemInstances;
    Vector<Equation> equations;
    Vector<ConstraintEquation> constraintEquations;
    Vector<InitialEquation> initialEquations;
    Vector<Event> events;
    Vector<Assert> asserts;
    Vector<Zc> zcs;
    // Unset unless the text has an origin section, which stands between zcs and notes.
    boost::optional<Origin> origin;
    Notes notes;
};

struct NoteV {
    // Signed because the grammar reads it with int_; the conversion casts it, so -1 is filed under
    // 4294967295.
    int key = 0;
    lang::core::QuotedString text;
};
using NotesV = std::vector<NoteV>;

void transform(System& target, SystemV const& parsed);
// Files the notes in text order into the notes handed in; a negative key keeps its 32 bits.
void transform(Notes& target, NotesV const& parsed);
// These three take the parsed list as an rvalue: the caller gives it up and must not rely on its
// content afterwards.
void transform(Values& target, ValuesV&& parsed);
void transform(Observables& target, ObservablesV&& parsed);
void transform(SubsystemInstances& target, SubsystemInstancesV&& parsed);

// One transform-information entry in text order. The note stays 64 bits wide here so that the
// conversion can refuse, rather than truncate, a number beyond 32 bits.
struct TransformInfoEntryV {
    TransformType::Type type = TransformType::None;
    lang::core::ContainerPath container;
    // Holds the written number, or Origin::MAX_NOTE() when the text says {null}.
    unsigned long objectNote = 0;
    // The four optional parts may each be left out, but those present must come in the order of
    // these fields.
    boost::optional<lang::core::ValueTail> ancestor;
    boost::optional<lang::core::ValueTail> parent;
    // Still a container path here; SubsystemKey turns it into a SubsystemId during conversion.
    boost::optional<lang::core::ContainerPath> subsystem;
    // Kept as a number so that the conversion can tell an absent part from a written 0.
    boost::optional<unsigned long> excludeRange;
};
using TransformInfoV = std::vector<TransformInfoEntryV>;

// The null note stands for Origin::MAX_NOTE().
void transform(unsigned long& note, NullNoteType const& parsed);
// Nests the entries, the first written outermost; refuses a note beyond 32 bits.
void transform(TransformInfo& target, TransformInfoV const& parsed);

// The parsed parts of each value kind, in text order.
struct ConstantValueV {
    lang::core::Constant constant;
    boost::optional<Origin> origin;
};
struct ParameterV {
    lang::core::Type type;
    boost::optional<Origin> origin;
};
// The parts of the kinds that are one expression and an optional origin.
struct ExpressionValueV {
    // DerivedParameter, Cache and Intermediate share this one type, so only the target type
    // selects the transform overload.
    Expression expression;
    boost::optional<Origin> origin;
};
using DerivedParameterV = ExpressionValueV;
using CacheV = ExpressionValueV;
using IntermediateV = ExpressionValueV;
// The optional parts come as origin, range, transform information, whereas both discrete kinds put
// the range last.
struct ContinuousV {
    Priority::Type priority = Priority::None;
    Expression expression;
    // The grammar requires a number here; the initial 0 would be refused by the conversion.
    double number = 0;
    // In text order, each written after its own #; empty when none is written.
    zvx::SharedVector<zvx::VxId> tags;
    boost::optional<Origin> origin;
    boost::optional<Range> range;
    boost::optional<TransformInfo> transformInfo;
};
struct DiscreteV {
    Priority::Type priority = Priority::None;
    Expression expression;
    boost::optional<Origin> origin;
    boost::optional<TransformInfo> transformInfo;
    boost::optional<Range> range;
};
// Differs from DiscreteV only by a second expression, which directly follows the first in the
// text.
struct DiscreteExplicitV {
    Priority::Type priority = Priority::None;
    Expression expression;
    Expression secondExpression;
    boost::optional<Origin> origin;
    boost::optional<TransformInfo> transformInfo;
    boost::optional<Range> range;
};
struct InputV {
    lang::core::Type type;
    // The raw text between the quotes; it is not checked until to_expr_string sees it in
    // transform.
    std::string unit;
    boost::optional<Origin> origin;
};
struct ModeV {
    Expression expression;
    // Being a set, it holds equal origins once and does not keep the text order; it is empty when
    // the block is missing.
    std::set<Origin> origins;
};
// The four expressions follow each other without a separator, so position alone tells them apart.
struct DelayedV {
    Expression first;
    Expression second;
    Expression third;
    Expression fourth;
    boost::optional<Origin> origin;
};
struct SampleHitV {
    double first = 0;
    double second = 0;
};
// Both bounds are expressions and are passed on as written, without comparing one with the other.
struct RangeV {
    Expression lower;
    Expression upper;
};

// The unit check of the units kernel; the text it returns is the one stored.
units2::core::ExprString to_expr_string(std::string const& unit);

// These overloads build a new object and then assign it, so a constructor that throws leaves the
// target unchanged.
void transform(ConstantValue& target, ConstantValueV const& parsed);
void transform(Parameter& target, ParameterV const& parsed);
void transform(DerivedParameter& target, DerivedParameterV const& parsed);
// Refuses a number that is not greater than 0 before anything is built.
void transform(Continuous& target, ContinuousV const& parsed);
void transform(Discrete& target, DiscreteV const& parsed);
void transform(Input& target, InputV const& parsed);
void transform(Mode& target, ModeV const& parsed);
void transform(Delayed& target, DelayedV const& parsed);
void transform(DiscreteExplicit& target, DiscreteExplicitV const& parsed);
void transform(Cache& target, CacheV const& parsed);
void transform(Intermediate& target, IntermediateV const& parsed);
// Refuses a first number that is not greater than 0; the second is taken as it is.
void transform(SampleHit& target, SampleHitV const& parsed);
void transform(Range& target, RangeV const& parsed);

// The parsed flags in text order, repeats kept.
using ObservableFlagsV = std::vector<ObservableFlags::Flag>;
struct ObservableV {
    ObservableFlags flags;
    Expression firstExpression;
    // Both units are plain strings standing side by side, so exchanging them in the adaptation
    // list would still compile but would swap their meaning.
    std::string firstUnit;
    std::string secondUnit;
    Priority::Type priority = Priority::None;
    Expression secondExpression;
    double number = 0;
    // Keeps None when the text names no source, since the grammar makes this part optional.
    NominalSource::Type nominalSource = NominalSource::None;
    // Unset when no integer is written, which differs from a written 0.
    boost::optional<unsigned int> integer;
    boost::optional<Origin> origin;
};

// Adds the parsed flags to those handed in.
void transform(ObservableFlags& target, ObservableFlagsV const& parsed);
// Tests the number first, then checks the second unit text and then the first.
void transform(Observable& target, ObservableV const& parsed);

struct InstanceArgumentV {
    lang::core::ValuePath path;
    Expression expression;
};
struct SubsystemInstanceV {
    zvx::BasicVxIdPath<1> path;
    // Empty for an instance written with (), where it comes from the shared defaults of the
    // grammar.
    Vector<InstanceArgument> arguments;
    boost::optional<Origin> origin;
};

void transform(InstanceArgument& target, InstanceArgumentV const& parsed);
void transform(SubsystemInstance& target, SubsystemInstanceV const& parsed);

// The parts of an equation and of a constraint equation.
struct EquationV {
    // A trailing semicolon in the text is optional and leaves no trace here.
    Expression expression;
    zvx::SharedVector<zvx::VxId> tags;
};
struct InitialEquationV {
    Expression expression;
    // Must be written, between the expression and the tags; a plain equation has no such part.
    Priority::Type priority = Priority::None;
    zvx::SharedVector<zvx::VxId> tags;
};
struct EventV {
    Expression condition;
    Vector<Equation> equations;
    // Inner events are converted before this struct is, so nesting of any accepted depth is built
    // from the inside out.
    Vector<Event> events;
    // Unset without an else. The branch is a whole event, so it needs its own when and condition.
    boost::optional<Event> elseEvent;
};
struct ZcV {
    Expression expression;
    // Only a starting value; the grammar demands a type name from its table.
    ZcType::Type type = ZcType::Rising;
    // The braces are mandatory here, though they may be empty; a Mode may omit them altogether.
    std::set<Origin> origins;
};

void transform(Equation& target, EquationV const& parsed);
void transform(ConstraintEquation& target, EquationV const& parsed);
void transform(InitialEquation& target, InitialEquationV const& parsed);
void transform(Event& target, EventV const& parsed);
void transform(Zc& target, ZcV const& parsed);

} // namespace core
} // namespace vq

// The order below is the order in the text. In ContinuousV range precedes transformInfo, in
// DiscreteV it follows; when a rule is reordered, its list here must be reordered with it.
BOOST_FUSION_ADAPT_STRUCT(vq::core::SystemV, values, observables, subsystemInstances, equations,
                          constraintEquations, initialEquations, events, asserts, zcs, origin,
                          notes)
BOOST_FUSION_ADAPT_STRUCT(vq::core::NoteV, key, text)
BOOST_FUSION_ADAPT_STRUCT(vq::core::TransformInfoEntryV, type, container, objectNote, ancestor,
                          parent, subsystem, excludeRange)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ConstantValueV, constant, origin)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ParameterV, type, origin)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ExpressionValueV, expression, origin)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ContinuousV, priority, expression, number, tags, origin, range,
                          transformInfo)
BOOST_FUSION_ADAPT_STRUCT(vq::core::DiscreteV, priority, expression, origin, transformInfo, range)
BOOST_FUSION_ADAPT_STRUCT(vq::core::DiscreteExplicitV, priority, expression, secondExpression,
                          origin, transformInfo, range)
BOOST_FUSION_ADAPT_STRUCT(vq::core::InputV, type, unit, origin)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ModeV, expression, origins)
BOOST_FUSION_ADAPT_STRUCT(vq::core::DelayedV, first, second, third, fourth, origin)
BOOST_FUSION_ADAPT_STRUCT(vq::core::SampleHitV, first, second)
BOOST_FUSION_ADAPT_STRUCT(vq::core::RangeV, lower, upper)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ObservableV, flags, firstExpression, firstUnit, secondUnit,
                          priority, secondExpression, number, nominalSource, integer, origin)
BOOST_FUSION_ADAPT_STRUCT(vq::core::InstanceArgumentV, path, expression)
BOOST_FUSION_ADAPT_STRUCT(vq::core::SubsystemInstanceV, path, arguments, origin)
BOOST_FUSION_ADAPT_STRUCT(vq::core::EquationV, expression, tags)
BOOST_FUSION_ADAPT_STRUCT(vq::core::InitialEquationV, expression, priority, tags)
BOOST_FUSION_ADAPT_STRUCT(vq::core::EventV, condition, equations, events, elseEvent)
BOOST_FUSION_ADAPT_STRUCT(vq::core::ZcV, expression, type, origins)

namespace vq {
namespace core {

// A system text: comment lines, then the sections in their fixed order.
template <class Iterator>
struct SystemGrammar : boost::spirit::qi::grammar<Iterator, System(), parse::Skipper> {
    SystemGrammar();

    // A rule that yields a T and takes no inherited arguments.
    template <class T>
    using Rule = lang::core::RuleBase<T()>;
    // Maps written names to enumerators. Spirit takes the longest entry that matches, so one name
    // may be the beginning of another.
    template <class E>
    using Table = boost::spirit::qi::symbols<char, E>;

    // Must stay declared before mAssert, which is bound to a rule inside it: members are
    // initialised in declaration order.
    ExpressionGrammar<Iterator> mExpressionGrammar;
    OriginGrammar<Iterator> mOriginGrammar;
    ConstantGrammar<Iterator> mConstantGrammar;
    QuotedStringGrammar<Iterator> mQuotedStringGrammar;
    TypeGrammar<Iterator> mTypeGrammar;
    ContainerPathGrammar<Iterator> mContainerPathGrammar;
    ValueTailGrammar<Iterator> mValueTailGrammar;
    lang::core::ValuePathGrammar<Iterator> mValuePathGrammar;
    VxIdPathGrammar<Iterator> mVxIdPathGrammar;
    // The asserts block of the asserts grammar inside the expression grammar's primary grammar.
    Rule<Vector<Assert>> const& mAssert;

    // These tables start empty, and an empty table matches nothing, so the constructor has to fill
    // them before the first parse.
    Table<ZcType::Type> mZcType;
    Table<Priority::Type> mPriority;
    Table<NominalSource::Type> mNominalSource;
    Table<ObservableFlags::Flag> mObservableFlag;
    Table<TransformType::Type> mTransformType;

    // The values that systems without a section, and instances without arguments, share.
    struct SectionDefaults {
        // The rules keep references to these fields instead of copies, so the fields have to live
        // as long as the rules do.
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
        Vector<InstanceArgument> instanceArguments;
    } const mDefaults;

    Rule<std::string> mUnitString;
    Rule<double> mNumber;
    Rule<ConstantValueV> mConstantValueV;
    Rule<ConstantValue> mConstantValue;
    Rule<ParameterV> mParameterV;
    Rule<Parameter> mParameter;
    Rule<DerivedParameterV> mDerivedParameterV;
    Rule<DerivedParameter> mDerivedParameter;
    Rule<ContinuousV> mContinuousV;
    Rule<Continuous> mContinuous;
    Rule<DiscreteV> mDiscreteV;
    Rule<Discrete> mDiscrete;
    Rule<EquationV> mEquationV;
    Rule<Equation> mEquation;
    // Serves both the equations section and the body of an event, so a change here affects both.
    Rule<Vector<Equation>> mEquations;
    // Refers to mEquationV, so the two kinds accept the same text and differ only in the type that
    // is built.
    Rule<EquationV> mConstraintEquationV;
    Rule<ConstraintEquation> mConstraintEquation;
    Rule<Vector<ConstraintEquation>> mConstraintEquations;
    Rule<InitialEquationV> mInitialEquationV;
    Rule<InitialEquation> mInitialEquation;
    Rule<Vector<InitialEquation>> mInitialEquations;
    Rule<EventV> mEventV;
    Rule<Event> mEvent;
    // Recursive with mEvent: an event holds a block of events, which may be empty and so ends the
    // recursion.
    Rule<Vector<Event>> mEvents;
    Rule<InputV> mInputV;
    Rule<Input> mInput;
    Rule<ModeV> mModeV;
    Rule<Mode> mMode;
    Rule<IntermediateV> mIntermediateV;
    Rule<Intermediate> mIntermediate;
    Rule<ObservableFlagsV> mObservableFlagsV;
    Rule<ObservableFlags> mObservableFlags;
    Rule<ObservableV> mObservableV;
    Rule<Observable> mObservable;
    Rule<InstanceArgumentV> mInstanceArgumentV;
    Rule<InstanceArgument> mInstanceArgument;
    // Needs at least one argument; mInstanceArguments adds the empty case.
    Rule<Vector<InstanceArgument>> mInstanceArgumentList;
    Rule<Vector<InstanceArgument>> mInstanceArguments;
    Rule<SubsystemInstanceV> mSubsystemInstanceV;
    Rule<SubsystemInstance> mSubsystemInstance;
    Rule<SubsystemInstancesV> mSubsystemInstancesV;
    Rule<SubsystemInstances> mSubsystemInstances;
    Rule<DelayedV> mDelayedV;
    Rule<Delayed> mDelayed;
    Rule<DiscreteExplicitV> mDiscreteExplicitV;
    Rule<DiscreteExplicit> mDiscreteExplicit;
    Rule<CacheV> mCacheV;
    Rule<Cache> mCache;
    Rule<SampleHitV> mSampleHitV;
    Rule<SampleHit> mSampleHit;
    Rule<SystemV> mSystemV;
    Rule<System> mSystem;
    Rule<ZcV> mZcV;
    Rule<Zc> mZc;
    Rule<Vector<Zc>> mZcs;
    Rule<NoteV> mNoteV;
    Rule<NotesV> mNotesV;
    Rule<Notes> mNotes;
    // Tries the value kinds one after another; the leading keyword tells them apart.
    Rule<Value> mValue;
    Rule<ValuesV> mValuesV;
    Rule<Values> mValues;
    Rule<ObservablesV> mObservablesV;
    Rule<Observables> mObservables;
    // Matches even when no origin is written, and then leaves the optional unset.
    Rule<boost::optional<Origin>> mOptionalOrigin;
    Rule<RangeV> mRangeV;
    Rule<Range> mRange;
    Rule<boost::optional<Range>> mOptionalRange;
    Rule<std::set<Origin>> mOriginSet;
    Rule<TransformInfo> mTransformInfo;
    // Needs at least one entry; mOptionalTransformInfo covers a value that has none.
    Rule<TransformInfoV> mTransformInfoV;
    Rule<boost::optional<TransformInfo>> mOptionalTransformInfo;
    Rule<NullNoteType> mNullNote;
    // The mNo rules consume nothing and yield the shared defaults. Each is the second branch of
    // its section in mSystemV, which makes that section optional.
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
    // The start rule. The bundle grammar uses it too, for the main system and for each subsystem,
    // so changes here reach both formats.
    Rule<System> mSystemFinal;
};

extern template struct SystemGrammar<parse::Iterator>;

} // namespace core
} // namespace vq

/*
 * Turns the plain structs filled by the parser into the objects of the system model. Conversion
 * runs from the leaves upwards: when a System is built, its values, equations and events are
 * finished objects already. Conditions that the grammar itself does not express, such as numbers
 * greater than 0, valid unit texts and notes within 32 bits, are tested here before the target is
 * assigned. The explicit instantiation at the end compiles the grammar for the parser's iterator
 * type.
 */
#include <vq/system/parse/SystemGrammarDef.hpp>

#include <zvx/Positive.hpp>

#include <utility>

namespace vq {
namespace core {

// The system is completed in a local and swapped in last, so a constructor that throws leaves the
// target as it was.
void transform(System& target, SystemV const& p) {
    System system(p.values, p.observables, p.subsystemInstances, p.equations, p.constraintEquations,
                  p.initialEquations, p.events, p.asserts, p.zcs, p.origin, p.notes);
    target.swap(system);
}

void transform(Notes& target, NotesV const& parsed) {
    for (NoteV const& note : parsed)
        Notes::add_(target.noteMap_(), static_cast<unsigned int>(note.key), note.text);
}

void transform(Values& target, ValuesV&& parsed) {
    parsed.hand_over(target);
}

void transform(Observables& target, ObservablesV&& parsed) {
    parsed.hand_over(target);
}

void transform(SubsystemInstances& target, SubsystemInstancesV&& parsed) {
    parsed.hand_over(target);
}

void transform(unsigned long& note, NullNoteType const&) {
    note = Origin::MAX_NOTE();
}

// Each record holds the one written after it, so the chain is built from the back. For entries A,
// B, C the loop makes C, then B holding C, then A holding B, and A becomes the target.
void transform(TransformInfo& target, TransformInfoV const& parsed) {
    boost::optional<TransformInfo> record;
    for (auto entry = parsed.rbegin(); entry != parsed.rend(); ++entry) {
        boost::optional<SubsystemId> subsystem;
        if (entry->subsystem)
            subsystem = SubsystemKey()(*entry->subsystem);
        // Three states survive: absent stays unset, 0 becomes false, and another number such as 1
        // or 7 becomes true.
        boost::optional<bool> excludeRange;
        if (entry->excludeRange)
            excludeRange = *entry->excludeRange != 0;
        record = TransformInfo(entry->type, entry->container,
                               checked_uint32(entry->objectNote, "object note"), entry->ancestor,
                               entry->parent, subsystem, excludeRange, record);
    }
    // With no entries the target keeps its value; the grammar's rule yields at least one.
    if (record)
        target = *record;
}

// The checked text stays in a named local because TableString is built from its pointer and
// length.
units2::core::ExprString to_expr_string(std::string const& unit) {
    std::string const checked = units2::core::detail::CheckExprString()(std::string(unit));
    return units2::core::ExprString(zvx::TableString(checked.data(), checked.size()));
}

void transform(ConstantValue& target, ConstantValueV const& p) {
    target = ConstantValue(p.constant, p.origin);
}

void transform(Parameter& target, ParameterV const& p) {
    target = Parameter(p.type, p.origin);
}

void transform(DerivedParameter& target, DerivedParameterV const& p) {
    target = DerivedParameter(p.expression, p.origin);
}

void transform(Continuous& target, ContinuousV const& p) {
    zvx::Positive<double> const number(p.number);
    // The range goes before the transform information here; Discrete and DiscreteExplicit take the
    // two the other way round.
    target =
        Continuous(p.priority, p.expression, number, p.tags, p.origin, p.range, p.transformInfo);
}

void transform(Discrete& target, DiscreteV const& p) {
    target = Discrete(p.priority, p.expression, p.origin, p.transformInfo, p.range);
}

void transform(Input& target, InputV const& p) {
    target = Input(p.type, to_expr_string(p.unit), p.origin);
}

void transform(Mode& target, ModeV const& p) {
    target = Mode(p.expression, p.origins);
}

void transform(Delayed& target, DelayedV const& p) {
    target = Delayed(p.first, p.second, p.third, p.fourth, p.origin);
}

void transform(DiscreteExplicit& target, DiscreteExplicitV const& p) {
    target = DiscreteExplicit(p.priority, p.expression, p.secondExpression, p.origin,
                              p.transformInfo, p.range);
}

void transform(Cache& target, CacheV const& p) {
    target = Cache(p.expression, p.origin);
}

void transform(Intermediate& target, IntermediateV const& p) {
    target = Intermediate(p.expression, p.origin);
}

void transform(SampleHit& target, SampleHitV const& p) {
    target = SampleHit(zvx::Positive<double>(p.first), p.second);
}

void transform(Range& target, RangeV const& p) {
    target = Range(p.lower, p.upper);
}

void transform(ObservableFlags& target, ObservableFlagsV const& parsed) {
    // Starts from the bits already set, and a repeated flag changes nothing because the bits are
    // combined with OR.
    unsigned bits = target.bits();
    for (ObservableFlags::Flag flag : parsed)
        bits |= flag;
    target = ObservableFlags(bits);
}

void transform(Observable& target, ObservableV const& p) {
    // Separate statements fix which failure is reported first; inside one argument list C++ would
    // leave the order unspecified.
    zvx::Positive<double> const number(p.number);
    units2::core::ExprString const secondUnit = to_expr_string(p.secondUnit);
    units2::core::ExprString const firstUnit = to_expr_string(p.firstUnit);
    target = Observable(p.flags, p.firstExpression, firstUnit, secondUnit, p.priority,
                        p.secondExpression, number, p.nominalSource, p.integer, p.origin);
}

void transform(InstanceArgument& target, InstanceArgumentV const& p) {
    target = InstanceArgument(p.path, p.expression);
}

void transform(SubsystemInstance& target, SubsystemInstanceV const& p) {
    target = SubsystemInstance(p.path, p.arguments, p.origin);
}

void transform(Equation& target, EquationV const& p) {
    target = Equation(p.expression, p.tags);
}

void transform(ConstraintEquation& target, EquationV const& p) {
    target = ConstraintEquation(p.expression, p.tags);
}

void transform(InitialEquation& target, InitialEquationV const& p) {
    target = InitialEquation(p.expression, p.priority, p.tags);
}

void transform(Event& target, EventV const& p) {
    target = Event(p.condition, p.equations, p.events, p.elseEvent);
}

void transform(Zc& target, ZcV const& p) {
    target = Zc(p.expression, p.type, p.origins);
}

} // namespace core
} // namespace vq

// Matches the extern template declaration in the header; without it, users of the grammar would
// fail to link.
template struct vq::core::SystemGrammar<vq::parse::Iterator>;

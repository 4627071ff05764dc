#include <vq/system/parse/SystemGrammarDef.hpp>

namespace vq {
namespace core {

void transform(System& target, SystemV const& p) {
    System system(p.values, p.observables, p.subsystemInstances, p.equations, p.constraintEquations,
                  p.initialEquations, p.events, p.asserts, p.zcs, p.origin, p.notes);
    target.swap(system);
}

void transform(Notes& target, NotesV const& parsed) {
    for (NoteV const& note : parsed)
        Notes::add_(target.noteMap_(), static_cast<unsigned int>(note.key), note.text);
}

void transform(Values& target, ValuesV const& parsed) { insert_keyed(target, parsed); }

void transform(Observables& target, ObservablesV const& parsed) { insert_keyed(target, parsed); }

void transform(SubsystemInstances& target, SubsystemInstancesV const& parsed) {
    insert_keyed(target, parsed, SubsystemKey());
}

void transform(unsigned long& note, NullNoteType const&) {
    note = Origin::MAX_NOTE();
}

void transform(TransformInfo& target, TransformInfoV const& parsed) {
    boost::optional<TransformInfo> record;
    for (auto entry = parsed.rbegin(); entry != parsed.rend(); ++entry) {
        boost::optional<SubsystemId> subsystem;
        if (entry->subsystem)
            subsystem = SubsystemKey()(*entry->subsystem);
        boost::optional<bool> excludeRange;
        if (entry->excludeRange)
            excludeRange = *entry->excludeRange != 0;
        record = TransformInfo(entry->type, entry->container,
                               checked_uint32(entry->objectNote, "object note"), entry->ancestor,
                               entry->parent, subsystem, excludeRange, record);
    }
    if (record)
        target = *record;
}

} // namespace core
} // namespace vq

template struct vq::core::SystemGrammar<vq::parse::Iterator>;

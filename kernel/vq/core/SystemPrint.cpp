#include <vq/core/SystemPrint.hpp>

#include <lang/core/QuotedString.hpp>

#include <ostream>
#include <stdexcept>
#include <string>

namespace vq {
namespace core {
namespace {

std::string spaces(unsigned long count) { return std::string(count, ' '); }

template <class Section>
void refuse_unprintable(Section const& section, char const* keyword) {
    if (!section.empty())
        throw std::logic_error(std::string("the entries of section \"") + keyword +
                               "\" cannot be printed yet");
}

void write_notes(std::ostream& out, Notes const& notes, unsigned long indent) {
    auto const& map = notes.noteMap();
    if (map.empty())
        return;
    out << spaces(indent) << "notes {\n";
    for (auto const& [key, text] : map)
        out << spaces(indent + 4) << static_cast<int>(key) << ": \""
            << lang::core::QuotedStringConversion::serialize(text.str()) << "\"\n";
    out << spaces(indent) << "}\n";
}

} // namespace

std::ostream& output(std::ostream& out, System const& system, unsigned long indent) {
    refuse_unprintable(system.values(), "values");
    refuse_unprintable(system.observables(), "observables");
    refuse_unprintable(system.subsystemInstances(), "subsystem_instances");
    refuse_unprintable(system.equations(), "equations");
    refuse_unprintable(system.constraintEquations(), "constraint_equations");
    refuse_unprintable(system.initialEquations(), "initial_equations");
    refuse_unprintable(system.events(), "events");
    refuse_unprintable(system.asserts(), "asserts");
    refuse_unprintable(system.zcs(), "zcs");
    if (system.origin())
        out << spaces(indent) << "origin :: " << *system.origin() << '\n';
    write_notes(out, system.notes(), indent);
    return out;
}

std::ostream& output(std::ostream& out, SystemBundle const& bundle, unsigned long indent) {
    output(out, bundle.system(), indent);
    if (bundle.subsystems().empty())
        return out;
    out << spaces(indent) << "subsystems {\n";
    for (auto const& [path, system] : bundle.subsystems()) {
        out << spaces(indent + 4) << path << " {\n";
        output(out, system, indent + 8);
        out << spaces(indent + 4) << "}\n";
    }
    return out << spaces(indent) << "}\n";
}

} // namespace core
} // namespace vq

// Reads a model file of the kind named on the command line, gives a short account of what it
// holds and prints it back in its text form, normalised.

#include <vq/core/SystemPrint.hpp>
#include <vq/system/parse/Read.hpp>
#include <vq/system/parse/TestCollectionPrint.hpp>

#include <lang/core/QuotedString.hpp>

#include <exception>
#include <iostream>
#include <string>

namespace {

// Innermost of the three overloads: the bundle and collection versions end up here for each system
// they hold, passing a deeper indent.
void describe(std::ostream& out, vq::core::System const& system, std::string const& indent) {
    out << indent << "values: " << system.values().size() << '\n'
        << indent << "observables: " << system.observables().size() << '\n'
        << indent << "subsystem instances: " << system.subsystemInstances().size() << '\n'
        << indent << "equations: " << system.equations().size() << '\n'
        << indent << "constraint equations: " << system.constraintEquations().size() << '\n'
        << indent << "initial equations: " << system.initialEquations().size() << '\n'
        << indent << "events: " << system.events().size() << '\n'
        << indent << "asserts: " << system.asserts().size() << '\n'
        << indent << "zero crossings: " << system.zcs().size() << '\n'
        << indent << "origin: ";
    // The origin is optional, so it is tested before it is dereferenced.
    if (system.origin())
        out << *system.origin() << '\n';
    else
        out << "none\n";
    out << indent << "notes: " << system.notes().noteMap().size() << '\n';
}

// The main system is described at the bundle's own indent and each named subsystem two spaces
// deeper.
void describe(std::ostream& out, vq::core::SystemBundle const& bundle, std::string const& indent) {
    describe(out, bundle.system(), indent);
    out << indent << "subsystems: " << bundle.subsystems().size() << '\n';
    for (auto const& subsystem : bundle.subsystems()) {
        out << indent << "subsystem " << subsystem.first << ":\n";
        describe(out, subsystem.second, indent + "  ");
    }
}

// Serves both kinds of test collection: the type of entry.second selects the system or the bundle
// overload. Those must stay declared above this template, because argument-dependent lookup
// searches the namespaces of the argument types and not this unnamed one.
template <class Collection>
void describe(std::ostream& out, Collection const& collection, std::string const& indent) {
    out << indent << "entries: " << collection.entries().size() << '\n';
    for (auto const& entry : collection.entries()) {
        out << indent << "entry:\n";
        // An entry's notes come before its content. The quotes are written here, and serialize
        // supplies only the text between them.
        for (auto const& note : entry.first)
            out << indent << "  " << note.first << " = \""
                << lang::core::QuotedStringConversion::serialize(note.second.str()) << "\"\n";
        describe(out, entry.second, indent + "  ");
    }
}

// These overloads give read_and_describe one name for two printing interfaces: systems and bundles
// go through output, collections through their stream operator.
void print_text(std::ostream& out, vq::core::System const& system) {
    vq::core::output(out, system, 0);
}

void print_text(std::ostream& out, vq::core::SystemBundle const& bundle) {
    vq::core::output(out, bundle, 0);
}

template <class Collection>
void print_text(std::ostream& out, Collection const& collection) {
    out << collection;
}

// Returns the process exit code: 0 on success, 1 when reading or printing throws. kind serves only
// as wording for the messages; Target decides what is read.
template <class Target>
int read_and_describe(std::string const& kind, std::string const& path) {
    try {
        Target target;
        vq::core::Read()(path, target);
        // Reached only once the read has returned, so a failed read prints none of this account. A
        // failure during printing can still leave partial output before the error message.
        std::cout << "parsed " << kind << " from " << path << '\n';
        describe(std::cout, target, "");
        std::cout << "text form:\n";
        print_text(std::cout, target);
    } catch (lang::core::SyntaxError const& error) {
        std::cerr << path << ": not a valid " << kind << " text: " << error.what() << '\n';
        return 1;
    } catch (std::exception const& error) {
        std::cerr << path << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// Exit code 2 tells a wrong command line apart from the 1 of a file that could not be processed.
int usage(char const* program) {
    std::cerr << "usage: " << program << " system|bundle|tests|bundle-tests <file>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Exactly two arguments must follow the program name.
    if (argc != 3)
        return usage(argv[0]);
    std::string const kind = argv[1];
    std::string const path = argv[2];
    if (kind == "system")
        return read_and_describe<vq::core::System>(kind, path);
    if (kind == "bundle")
        return read_and_describe<vq::core::SystemBundle>(kind, path);
    // The option word is replaced by a readable phrase here, giving messages such as "parsed test
    // collection from ...".
    if (kind == "tests")
        return read_and_describe<vq::core::TestSystems>("test collection", path);
    if (kind == "bundle-tests")
        return read_and_describe<vq::core::TestSystemBundles>("bundle test collection", path);
    // A kind that matches none of the words exactly, including by case, ends here before any file
    // is opened.
    return usage(argv[0]);
}

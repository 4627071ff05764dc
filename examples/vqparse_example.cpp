// Reads a model file of the kind named on the command line and prints what it holds.

#include <vq/system/parse/SystemParse.hpp>

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

void describe(std::ostream& out, vq::core::System const& system) {
    out << "values: " << system.values().size() << '\n'
        << "observables: " << system.observables().size() << '\n'
        << "subsystem instances: " << system.subsystemInstances().size() << '\n'
        << "equations: " << system.equations().size() << '\n'
        << "constraint equations: " << system.constraintEquations().size() << '\n'
        << "initial equations: " << system.initialEquations().size() << '\n'
        << "events: " << system.events().size() << '\n'
        << "asserts: " << system.asserts().size() << '\n'
        << "zero crossings: " << system.zcs().size() << '\n'
        << "origin: ";
    if (system.origin())
        out << *system.origin() << '\n';
    else
        out << "none\n";
    out << "notes: " << system.notes().noteMap().size() << '\n';
}

int usage(char const* program) {
    std::cerr << "usage: " << program << " system <file>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return usage(argv[0]);
    std::string const kind = argv[1];
    if (kind != "system")
        return usage(argv[0]);
    std::ifstream file(argv[2], std::ios::binary);
    if (!file) {
        std::cerr << "cannot open " << argv[2] << '\n';
        return 1;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    try {
        vq::core::System system;
        vq::core::SystemParse()(contents.str(), system);
        std::cout << "parsed system from " << argv[2] << '\n';
        describe(std::cout, system);
    } catch (lang::core::SyntaxError const&) {
        std::cerr << argv[2] << ": not a valid system text\n";
        return 1;
    } catch (std::exception const& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

/*
 * Exercises the installed parser and printer in a round trip: parse, print, parse again and
 * compare, then parse a broken text. The exit code is 0 only if every check holds.
 */
#include <vq/core/SystemPrint.hpp>
#include <vq/system/parse/SystemParse.hpp>

#include <iostream>
#include <sstream>

int main() {
    vq::core::System system;
    vq::core::SystemParse()("notes { 1: \"installed\" }", system);
    if (system.notes().noteMap().size() != 1) {
        std::cerr << "the installed parser read the wrong notes\n";
        return 1;
    }
    std::ostringstream printed;
    vq::core::output(printed, system, 0);
    vq::core::System reread;
    vq::core::SystemParse()(printed.str(), reread);
    if (!(reread == system)) {
        std::cerr << "the installed printer wrote a text that parses differently:\n"
                  << printed.str();
        return 1;
    }
    // The notes block is never closed, so the SyntaxError is the passing path and falling through
    // is the failure.
    try {
        vq::core::SystemParse()("notes {", system);
    } catch (lang::core::SyntaxError const&) {
        return 0;
    }
    std::cerr << "the installed parser accepted a broken text\n";
    return 1;
}

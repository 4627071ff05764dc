#include <vq/system/parse/SystemParse.hpp>

#include <iostream>

int main() {
    vq::core::System system;
    vq::core::SystemParse()("notes { 1: \"installed\" }", system);
    if (system.notes().noteMap().size() != 1) {
        std::cerr << "the installed parser read the wrong notes\n";
        return 1;
    }
    try {
        vq::core::SystemParse()("notes {", system);
    } catch (lang::core::SyntaxError const&) {
        return 0;
    }
    std::cerr << "the installed parser accepted a broken text\n";
    return 1;
}

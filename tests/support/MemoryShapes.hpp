#pragma once

// Texts of about a requested size, each made of one shape of entry, for measuring the peak
// memory of a parse shape by shape: the ordinary shapes of every section, bundle and collection
// (a text refused at its last line among them), and the dense ones, whose chains, lists and
// nestings are as long as the text or the nesting limit allows.

#include <support/Texts.hpp>

#include <vq/system/parse/SystemParse.hpp>

#include <exception>
#include <string>
#include <vector>

namespace vq {
namespace testing {

// What a text parses as.
enum class ShapeTarget { System, Bundle, TestSystems, TestSystemBundles };

struct MemoryShape {
    std::string name;
    // One entry of the shape as it stands in the text.
    std::string entry;
    ShapeTarget target = ShapeTarget::System;
    // Dense: chains, lists or nestings as long as the text or the nesting limit allows.
    bool dense = false;
    // Whether the parse refuses the text.
    bool refused = false;
    std::string head;
    // Repeated until the text has its size, "{i}" replaced by the entry's number.
    std::string pattern;
    std::string tail;
};

// head, then pattern with "{i}" numbered 1, 2, ... until the text has about size bytes, then tail.
inline std::string shape_text(MemoryShape const& shape, long size) {
    std::string text = shape.head;
    text.reserve(static_cast<std::size_t>(size) + shape.pattern.size() + shape.tail.size());
    std::string const marker = "{i}";
    for (unsigned long i = 1; static_cast<long>(text.size() + shape.tail.size()) < size; ++i) {
        std::string const number = std::to_string(i);
        std::size_t from = 0;
        for (std::size_t at = shape.pattern.find(marker); at != std::string::npos;
             from = at + marker.size(), at = shape.pattern.find(marker, from))
            text.append(shape.pattern, from, at - from).append(number);
        text.append(shape.pattern, from, std::string::npos);
    }
    return text + shape.tail;
}

inline std::vector<MemoryShape> const& memory_shapes() {
    using T = ShapeTarget;
    // A chain or nesting as long as the nesting limit allows within an equation.
    long const chain = 512;
    long const depth = 511;
    std::string const prefixes = repeated("-", chain);
    std::string const primes = repeated("'", chain);
    std::string const tuples = nested("{", "1", "}", depth);
    static std::vector<MemoryShape> const shapes = {
        {"Values", "p1.v1 Parameter real", T::System, false, false, "values {\n",
         "  p{i}.v{i} Parameter real\n", "}\n"},
        {"ValueExpressions", "d1.x DerivedParameter a1.p * (b1.q - 2.5) + sqrt(c1.r) / 3",
         T::System, false, false, "values {\n",
         "  d{i}.x DerivedParameter a{i}.p * (b{i}.q - 2.5) + sqrt(c{i}.r) / 3\n", "}\n"},
        {"SubsystemInstances", "<s1.sub> lib.block(gain = k1 * 2, n = 3)", T::System, false, false,
         "subsystem_instances {\n", "  <s{i}.sub> lib.block(gain = k{i} * 2, n = 3)\n", "}\n"},
        {"Equations", "a1.x == b1.y * 2 + c1.z;", T::System, false, false, "equations {\n",
         "  a{i}.x == b{i}.y * 2 + c{i}.z;\n", "}\n"},
        {"ShortEquations", "e1 == 0;", T::System, false, false, "equations {\n", "  e{i} == 0;\n",
         "}\n"},
        {"Events", "when a1.x > b1.y { c1.z == 1 } {}", T::System, false, false, "events {\n",
         "  when a{i}.x > b{i}.y { c{i}.z == 1 } {}\n", "}\n"},
        {"ZeroCrossings", "x1.v - h1.v rising {}", T::System, false, false, "zcs {\n",
         "  x{i}.v - h{i}.v rising {}\n", "}\n"},
        {"Observables", "o1.out #output x1.v \"m\" \"m\" high x1.v 1 nominal=value 3", T::System,
         false, false, "observables {\n",
         "  o{i}.out #output x{i}.v \"m\" \"m\" high x{i}.v 1 nominal=value 3\n", "}\n"},
        {"BundleSubsystems", "u1 { equations { a1.x == b1.y; } }", T::Bundle, false, false,
         "subsystems {\n", "  u{i} { equations { a{i}.x == b{i}.y; } }\n", "}\n"},
        {"TestSystems", "name = \"t1\" equations { a1.x == b1.y; } ---", T::TestSystems, false,
         false, "", "name = \"t{i}\"\nequations { a{i}.x == b{i}.y; }\n---\n", ""},
        {"TestSystemBundles", "name = \"t1\" subsystems { u { equations { a1.x == b1.y; } } } ---",
         T::TestSystemBundles, false, false, "",
         "name = \"t{i}\"\nsubsystems { u { equations { a{i}.x == b{i}.y; } } }\n---\n", ""},
        {"RefusedValues", "p1.v1 Parameter real, the last line p.v Parameter ?", T::System, false,
         true, "values {\n", "  p{i}.v{i} Parameter real\n", "  p.v Parameter ?\n}\n"},
        {"PrefixChains", "---...x == 0; (" + std::to_string(chain) + " minus signs)", T::System,
         true, false, "equations {\n", "  " + prefixes + "x == 0;\n", "}\n"},
        {"PostfixChains", "x'''... == 0; (" + std::to_string(chain) + " primes)", T::System, true,
         false, "equations {\n", "  x" + primes + " == 0;\n", "}\n"},
        {"OnePostfixChain", "x''''... == 0;", T::System, true, false, "equations {\n  x", "'",
         " == 0;\n}\n"},
        {"OneIndexChain", "x[1][1][1]... == 0;", T::System, true, false, "equations {\n  x", "[1]",
         " == 0;\n}\n"},
        {"OneSum", "a+a+a+... == 0;", T::System, true, false, "equations {\n  a", "+a",
         " == 0;\n}\n"},
        {"OneJoinList", "{a,a,a,...} == 0;", T::System, true, false, "equations {\n  {a", ",a",
         "} == 0;\n}\n"},
        {"OneCall", "plus(a,a,a,...) == 0;", T::System, true, false, "equations {\n  plus(a", ",a",
         ") == 0;\n}\n"},
        {"OneConstantRow", "c.v ConstantValue [0,0,1,0,0,1,...]", T::System, true, false,
         "values {\n  c.v ConstantValue [0", ",0,1", "]\n}\n"},
        {"OneConstantColumn", "c.v ConstantValue [0;0;1;0;0;1;...]", T::System, true, false,
         "values {\n  c.v ConstantValue [0", ";0;1", "]\n}\n"},
        {"OneTupleList", "c.v ConstantValue {{},{},{},...}", T::System, true, false,
         "values {\n  c.v ConstantValue {{}", ",{}", "}\n}\n"},
        {"EmptyTestSystems", "---", T::TestSystems, true, false, "", "---\n", ""},
        {"EmptyTestSystemBundles", "---", T::TestSystemBundles, true, false, "", "---\n", ""},
        {"NestedTuples", "c1.v ConstantValue {{{...1...}}} (" + std::to_string(depth) + " levels)",
         T::System, true, false, "values {\n", "  c{i}.v ConstantValue " + tuples + "\n", "}\n"},
    };
    return shapes;
}

// What texts of the shapes parse to, held while their memory is measured.
struct ParsedShape {
    core::System system;
    core::SystemBundle bundle;
    core::TestSystems tests;
    core::TestSystemBundles bundleTests;
};

// Parses text as the shape's target into parsed; false when the parse refuses it.
inline bool parse_shape(MemoryShape const& shape, std::string const& text, ParsedShape& parsed) {
    try {
        switch (shape.target) {
        case ShapeTarget::System:
            core::SystemParse()(text, parsed.system);
            break;
        case ShapeTarget::Bundle:
            core::SystemParse()(text, parsed.bundle);
            break;
        case ShapeTarget::TestSystems:
            core::SystemParse()(text, parsed.tests);
            break;
        case ShapeTarget::TestSystemBundles:
            core::SystemParse()(text, parsed.bundleTests);
            break;
        }
        return true;
    } catch (std::exception const&) {
        return false;
    }
}

} // namespace testing
} // namespace vq

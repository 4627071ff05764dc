#pragma once

// A generated system text of every section, of a requested size, for measurements of speed and
// memory that must grow linearly with it; the same model written as JSON, and bundles and test
// collections built from it.

#include <initializer_list>
#include <random>
#include <string>
#include <utility>

namespace vq {
namespace testing {

// Replaces every placeholder in text by its replacement.
inline std::string substituted(std::string text,
                               std::initializer_list<std::pair<char const*, std::string>> fills) {
    for (auto const& [placeholder, replacement] : fills) {
        std::string const key = placeholder;
        for (std::size_t at = text.find(key); at != std::string::npos;
             at = text.find(key, at + replacement.size()))
            text.replace(at, key.size(), replacement);
    }
    return text;
}

// The formula shapes a block draws from, over the names of block {b}: as text, and as JSON trees
// of operators whose leaves are paths and numbers.
constexpr int formula_shape_count = 6;
inline char const* const text_formula_shapes[formula_shape_count] = {
    "{b}.x * ({b}.k - {b}.u[2]) + sqrt({b}.y)", "({b}.c > 0 ? {b}.x : -{b}.y) / {b}.k",
    "{b}.a.b' * {b}.m + 2.5e-3 * {b}.n ^ 2",    "!{b}.on && ({b}.x <= {b}.hi || {b}.z)",
    "atan2({b}.x, {b}.y) - abs({b}.u[1] - 1)",  "{b}.p{1} + [1, 2; 3, 4] * {b}.v"};
inline char const* const json_formula_shapes[formula_shape_count] = {
    R"({"op":"+","args":[{"op":"*","args":["{b}.x",{"op":"-","args":["{b}.k",)"
    R"({"op":"index","args":["{b}.u",2]}]}]},{"op":"sqrt","args":["{b}.y"]}]})",
    R"({"op":"/","args":[{"op":"?:","args":[{"op":">","args":["{b}.c",0]},"{b}.x",)"
    R"({"op":"neg","args":["{b}.y"]}]},"{b}.k"]})",
    R"({"op":"+","args":[{"op":"*","args":[{"op":"der","args":["{b}.a.b"]},"{b}.m"]},)"
    R"({"op":"*","args":[2.5e-3,{"op":"^","args":["{b}.n",2]}]}]})",
    R"({"op":"&&","args":[{"op":"!","args":["{b}.on"]},{"op":"||","args":[)"
    R"({"op":"<=","args":["{b}.x","{b}.hi"]},"{b}.z"]}]})",
    R"({"op":"-","args":[{"op":"atan2","args":["{b}.x","{b}.y"]},{"op":"abs","args":[)"
    R"({"op":"-","args":[{"op":"index","args":["{b}.u",1]},1]}]}]})",
    R"({"op":"+","args":[{"op":"join","args":["{b}.p",1]},{"op":"*","args":[)"
    R"({"op":"matrix","args":[[1,2],[3,4]]},"{b}.v"]}]})"};

// The random choices of one block: the formula shape of each of its formulas.
struct GeneratedBlock {
    std::string name;
    unsigned long index = 0;
    int derived = 0;
    int continuous = 0;
    int discrete = 0;
    int discreteExplicit = 0;
    int cache = 0;
    int intermediate = 0;
    int gain = 0;
    int equationLeft = 0;
    int equationRight = 0;
};

// Draws in the order in which the generator's texts were first drawn (right to left along each
// line, as GCC evaluates the operands of a chain of +), so that the texts stay the same.
inline GeneratedBlock generated_block(std::mt19937& random, unsigned long index) {
    auto const draw = [&random] {
        return std::uniform_int_distribution<int>(0, formula_shape_count - 1)(random);
    };
    GeneratedBlock block;
    block.name = "blk" + std::to_string(index);
    block.index = index;
    block.intermediate = draw();
    block.cache = draw();
    block.discreteExplicit = draw();
    block.discrete = draw();
    block.continuous = draw();
    block.derived = draw();
    block.gain = draw();
    block.equationRight = draw();
    block.equationLeft = draw();
    return block;
}

inline std::string origin(unsigned long i) {
    return "{1," + std::to_string(i % 7) + "," + std::to_string(i) + ",[{" +
           std::to_string(i % 1000) + ",1},{" + std::to_string(i % 1000) + ",40})}";
}

// The sections of a system text, filled block by block: a few names with one value of every
// kind, observables, equations, an event with an else-event, an instance and a zero crossing.
class SystemTextWriter {
public:
    void add(GeneratedBlock const& block) {
        std::string const& b = block.name;
        std::string const o = origin(block.index);
        auto const f = [&b](int shape) {
            return substituted(text_formula_shapes[shape], {{"{b}", b}});
        };
        values += "  " + b + ".c ConstantValue [1, 2, 3] :: " + o + "\n" + "  " + b +
                  ".p Parameter array<real, 3>\n" + "  " + b + ".d DerivedParameter " +
                  f(block.derived) + " :: " + o + "\n" + "  " + b + ".x Continuous high " +
                  f(block.continuous) + " 1e-6 #state :: " + o +
                  " [0, 100] <-:INFO{alias,CONTAINER:" + b + ".inner,OBJECT_NOTE:3}\n" + "  " + b +
                  ".q Discrete low " + f(block.discrete) + " :: " + o + "\n" + "  " + b +
                  ".u Input real \"m/s^2\" :: " + o + "\n" + "  " + b + ".m Mode " + b +
                  ".q > 0 {" + o + "}\n" + "  " + b + ".l Delayed " + b + ".x 0.1 0 10 :: " + o +
                  "\n" + "  " + b + ".e DiscreteExplicit required " + b + ".q " +
                  f(block.discreteExplicit) + "\n" + "  " + b + ".k Cache " + f(block.cache) +
                  "\n" + "  " + b + ".y Intermediate " + f(block.intermediate) + " :: " + o + "\n" +
                  "  " + b + ".s SampleHit 0.01 0\n";
        observables += "  " + b + ".out #output #logged " + b + ".x \"m\" \"m\" high " + b +
                       ".x 1 nominal=value 3 :: " + o + "\n";
        instances +=
            "  <" + b + ".sub> lib.block(gain = " + f(block.gain) + ", n = 3) :: " + o + "\n";
        equations += "  " + f(block.equationLeft) + " == " + f(block.equationRight) + " #eq;\n";
        initial += "  " + b + ".x == 1 required;\n";
        events += "  when " + b + ".x > " + b + ".hi { " + b + ".on == false } {} else when " + b +
                  ".x < 0 { " + b + ".on == true } {}\n";
        zcs += "  " + b + ".x - " + b + ".hi rising {" + o + "}\n";
    }

    long size() const {
        return static_cast<long>(values.size() + observables.size() + instances.size() +
                                 equations.size() + initial.size() + events.size() + zcs.size());
    }

    std::string text() const {
        return "% generated\nvalues {\n" + values + "}\nobservables {\n" + observables +
               "}\nsubsystem_instances {\n" + instances + "}\nequations {\n" + equations +
               "}\ninitial_equations {\n" + initial + "}\nevents {\n" + events + "}\nzcs {\n" +
               zcs + "}\n";
    }

private:
    std::string values, observables, instances, equations, initial, events, zcs;
};

// The same sections as one JSON object: an array of entry objects per section.
class SystemJsonWriter {
public:
    void add(GeneratedBlock const& block) {
        std::string const& b = block.name;
        auto const entry = [&](std::string& section, char const* pattern,
                               std::initializer_list<std::pair<char const*, std::string>> fills) {
            section += section.empty() ? "\n" : ",\n";
            section += substituted(substituted(pattern, fills),
                                   {{"{o}", json_origin(block.index)}, {"{b}", b}});
        };
        entry(values, R"({"name":"{b}.c","kind":"ConstantValue","constant":[1,2,3],"origin":{o}})",
              {});
        entry(values, R"({"name":"{b}.p","kind":"Parameter","type":{"array":"real","sizes":[3]}})",
              {});
        entry(values, R"({"name":"{b}.d","kind":"DerivedParameter","expression":{f},"origin":{o}})",
              {{"{f}", json_formula_shapes[block.derived]}});
        entry(values,
              R"({"name":"{b}.x","kind":"Continuous","priority":"high","expression":{f},)"
              R"("number":1e-6,"tags":["state"],"origin":{o},"range":[0,100],)"
              R"("transform_info":[{"type":"alias","container":"{b}.inner","object_note":3}]})",
              {{"{f}", json_formula_shapes[block.continuous]}});
        entry(
            values,
            R"({"name":"{b}.q","kind":"Discrete","priority":"low","expression":{f},"origin":{o}})",
            {{"{f}", json_formula_shapes[block.discrete]}});
        entry(values,
              R"({"name":"{b}.u","kind":"Input","type":"real","unit":"m/s^2","origin":{o}})", {});
        entry(values,
              R"({"name":"{b}.m","kind":"Mode","expression":{"op":">","args":["{b}.q",0]},)"
              R"("origins":[{o}]})",
              {});
        entry(values,
              R"({"name":"{b}.l","kind":"Delayed","expressions":["{b}.x",0.1,0,10],"origin":{o}})",
              {});
        entry(values,
              R"({"name":"{b}.e","kind":"DiscreteExplicit","priority":"required",)"
              R"("expression":"{b}.q","second_expression":{f}})",
              {{"{f}", json_formula_shapes[block.discreteExplicit]}});
        entry(values, R"({"name":"{b}.k","kind":"Cache","expression":{f}})",
              {{"{f}", json_formula_shapes[block.cache]}});
        entry(values, R"({"name":"{b}.y","kind":"Intermediate","expression":{f},"origin":{o}})",
              {{"{f}", json_formula_shapes[block.intermediate]}});
        entry(values, R"({"name":"{b}.s","kind":"SampleHit","first":0.01,"second":0})", {});
        entry(observables,
              R"({"name":"{b}.out","flags":["output","logged"],"expression":"{b}.x",)"
              R"("unit":"m","display_unit":"m","priority":"high","second_expression":"{b}.x",)"
              R"("number":1,"nominal":"value","integer":3,"origin":{o}})",
              {});
        entry(instances,
              R"({"path":"{b}.sub","class":"lib.block","arguments":[)"
              R"({"name":"gain","expression":{f}},)"
              R"({"name":"n","expression":3}],"origin":{o}})",
              {{"{f}", json_formula_shapes[block.gain]}});
        entry(equations, R"({"expression":{"op":"==","args":[{l},{r}]},"tags":["eq"]})",
              {{"{l}", json_formula_shapes[block.equationLeft]},
               {"{r}", json_formula_shapes[block.equationRight]}});
        entry(initial, R"({"expression":{"op":"==","args":["{b}.x",1]},"priority":"required"})",
              {});
        entry(events,
              R"({"condition":{"op":">","args":["{b}.x","{b}.hi"]},"equations":[{"expression":)"
              R"({"op":"==","args":["{b}.on",false]}}],"events":[],"else":{"condition":)"
              R"({"op":"<","args":["{b}.x",0]},"equations":[{"expression":)"
              R"({"op":"==","args":["{b}.on",true]}}],"events":[]}})",
              {});
        entry(zcs,
              R"({"expression":{"op":"-","args":["{b}.x","{b}.hi"]},"type":"rising",)"
              R"("origins":[{o}]})",
              {});
    }

    std::string text() const {
        return "{\"values\":[" + values + "],\n\"observables\":[" + observables +
               "],\n\"subsystem_instances\":[" + instances + "],\n\"equations\":[" + equations +
               "],\n\"initial_equations\":[" + initial + "],\n\"events\":[" + events +
               "],\n\"zcs\":[" + zcs + "]}\n";
    }

private:
    static std::string json_origin(unsigned long i) {
        return "{\"a\":1,\"b\":" + std::to_string(i % 7) + ",\"c\":" + std::to_string(i) +
               ",\"range\":[[" + std::to_string(i % 1000) + ",1],[" + std::to_string(i % 1000) +
               ",40]]}";
    }

    std::string values, observables, instances, equations, initial, events, zcs;
};

// Adds blocks to every writer until the system text has about size bytes, so that all writers
// hold the same model.
template <class... Writers>
void write_generated_blocks(long size, SystemTextWriter& system, Writers&... others) {
    std::mt19937 random(7);
    for (unsigned long index = 0; system.size() < size; ++index) {
        GeneratedBlock const block = generated_block(random, index);
        system.add(block);
        (others.add(block), ...);
    }
}

// Blocks of entries until the text has about size bytes.
inline std::string generated_system(long size) {
    SystemTextWriter system;
    write_generated_blocks(size, system);
    return system.text();
}

// The model of generated_system(size) as JSON.
inline std::string generated_system_json(long size) {
    SystemTextWriter system;
    SystemJsonWriter json;
    write_generated_blocks(size, system, json);
    return json.text();
}

// A bundle of about size bytes: a generated system, then as many subsystems, each the same
// system again.
inline std::string generated_bundle(long size, int subsystems) {
    std::string const system = generated_system(size / (subsystems + 1));
    std::string text = system + "subsystems {\n";
    for (int i = 0; i < subsystems; ++i)
        text += "  unit" + std::to_string(i) + " {\n" + system + "  }\n";
    return text + "}\n";
}

// A test collection of about size bytes: entries, each a note, one of the texts generate makes
// of size / entries bytes and "---".
template <class Generate>
std::string generated_test_collection(long size, int entries, Generate const& generate) {
    std::string const body = generate(size / entries);
    std::string text;
    for (int i = 0; i < entries; ++i)
        text += "name = \"entry " + std::to_string(i) + "\"\n" + body + "---\n";
    return text;
}

inline std::string generated_test_systems(long size, int entries) {
    return generated_test_collection(size, entries, generated_system);
}

inline std::string generated_test_bundles(long size, int entries, int subsystems) {
    return generated_test_collection(
        size, entries, [subsystems](long entry) { return generated_bundle(entry, subsystems); });
}

} // namespace testing
} // namespace vq

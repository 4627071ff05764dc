#pragma once

// An expression-heavy system text of a requested size: equations whose sides are random
// expressions five levels deep (sums, products, calls, conditionals, derivatives) over paths such
// as c12.r3 and numbers such as 123.45; and the same model written as JSON, with expressions as
// trees of {"op": ..., "args": [...]} objects whose leaves are paths and numbers.

#include <random>
#include <string>

namespace vq {
namespace testing {

// Writes each random expression twice, as text and as JSON, from the same draws.
class ExpressionModelWriter {
public:
    explicit ExpressionModelWriter(unsigned seed = 11)
        : mRandom(seed) {}

    // Appends equations until the system text has at least size bytes.
    void write(long size) {
        while (static_cast<long>(mEquations.size()) < size) {
            Written const left = expression(kDepth);
            Written const right = expression(kDepth);
            mEquations += "  " + left.text + " == " + right.text + ";\n";
            mJson += mJson.empty() ? "\n" : ",\n";
            mJson += R"({"expression":{"op":"==","args":[)" + left.json + "," + right.json + "]}}";
        }
    }

    std::string text() const { return "equations {\n" + mEquations + "}\n"; }
    std::string json() const { return "{\"equations\":[" + mJson + "]}\n"; }

private:
    static constexpr int kDepth = 5;

    // An expression as text and as JSON, and how tightly its text binds: 0 for a form that needs
    // no parentheses anywhere, else the level of its outermost infix operator.
    struct Written {
        std::string text;
        std::string json;
        int level = 0;
    };
    enum Level { kAtom = 0, kProduct = 6, kSum = 8 };

    int draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(mRandom); }

    Written leaf() {
        if (draw(3) != 0) {
            std::string const path =
                "c" + std::to_string(draw(200)) + ".r" + std::to_string(draw(10));
            return {path, '"' + path + '"'};
        }
        int const hundredths = draw(100000);
        std::string const number = std::to_string(hundredths / 100) + "." +
                                   std::to_string(hundredths / 10 % 10) +
                                   std::to_string(hundredths % 10);
        return {number, number};
    }

    static std::string node_json(std::string const& op, std::string const& args) {
        return R"({"op":")" + op + R"(","args":[)" + args + "]}";
    }

    // The infix form a op b, left-folding: an operand is parenthesised where it binds more
    // loosely than op, and on the right also where it binds as tightly.
    static Written infix(Written const& a, char const* op, int level, Written const& b) {
        auto const operand = [](Written const& e, bool wrap) {
            return wrap ? "(" + e.text + ")" : e.text;
        };
        return {operand(a, a.level > level) + " " + op + " " + operand(b, b.level >= level),
                node_json(op, a.json + "," + b.json), level};
    }

    Written expression(int depth) {
        if (depth == 0)
            return leaf();
        switch (draw(6)) {
        case 0:
            return infix(expression(depth - 1), "+", kSum, expression(depth - 1));
        case 1:
            return infix(expression(depth - 1), "*", kProduct, expression(depth - 1));
        case 2: {
            static char const* const functions[] = {"sin", "exp", "sqrt", "abs"};
            char const* const function = functions[draw(4)];
            Written const operand = expression(depth - 1);
            return {std::string(function) + "(" + operand.text + ")",
                    node_json(function, operand.json)};
        }
        case 3: {
            Written const a = expression(depth - 1);
            Written const b = expression(depth - 1);
            return {"atan2(" + a.text + ", " + b.text + ")",
                    node_json("atan2", a.json + "," + b.json)};
        }
        case 4: {
            Written const test = leaf();
            Written const then = expression(depth - 1);
            Written const otherwise = expression(depth - 1);
            return {"(" + test.text + " > 0 ? " + then.text + " : " + otherwise.text + ")",
                    node_json("?:", node_json(">", test.json + ",0") + "," + then.json + "," +
                                        otherwise.json)};
        }
        default: {
            Written const operand = expression(depth - 1);
            return {"der<1>(" + operand.text + ")", node_json("der", "1," + operand.json)};
        }
        }
    }

    std::mt19937 mRandom;
    std::string mEquations;
    std::string mJson;
};

// A system of equations of about size bytes.
inline std::string generated_expression_system(long size) {
    ExpressionModelWriter writer;
    writer.write(size);
    return writer.text();
}

// The model of generated_expression_system(size) as JSON.
inline std::string generated_expression_system_json(long size) {
    ExpressionModelWriter writer;
    writer.write(size);
    return writer.json();
}

} // namespace testing
} // namespace vq

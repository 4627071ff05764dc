// Parsing speed of the expression grammar: nesting depth must cost linear time, and plain
// equations must parse at many megabytes per second.

#include <support/GrammarHarness.hpp>
#include <support/Texts.hpp>

#include <vq/expr/parse/impl/ExpressionGrammar.hpp>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// The first call builds the grammar and later calls return the same object, so every benchmark in
// this group shares one instance and repeated iterations do not rebuild it.
vq::core::ExpressionGrammar<vq::parse::Iterator> const& grammar() {
    static vq::core::ExpressionGrammar<vq::parse::Iterator> const g;
    return g;
}

// Shared timing loop for a single text. Both the construction and the destruction of the result
// fall inside the timed iteration.
void parse_expression(benchmark::State& state, std::string const& text) {
    for (auto _ : state) {
        vq::core::Expression e;
        if (!vq::testing::parse_whole(grammar().mExpression, text, e))
            state.SkipWithError("not an expression");
        // Without this the compiler could drop work whose result is never read.
        benchmark::DoNotOptimize(e);
    }
    // Bytes per second make different depths comparable: if cost is linear in the text's length,
    // the rate stays level as the text grows.
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}

// Nesting open ... inner ... close state.range(0) levels deep; the label shows one level.
void Nested(benchmark::State& state, std::string const& open, std::string const& inner,
            std::string const& close) {
    // The text is built once, before the timing loop starts. With "(", "x", ")" and depth 2 it is
    // ((x)).
    parse_expression(state, vq::testing::nested(open, inner, close, state.range(0)));
    state.SetLabel(vq::testing::nested(open, inner, close, 1));
}

// The counterpart to nesting: one long chain of operators at a single level. An argument of 3
// gives x0 + x1 + x2.
void FlatSum(benchmark::State& state) {
    std::string text = "x0";
    for (long i = 1; i < state.range(0); ++i)
        text += " + x" + std::to_string(i);
    parse_expression(state, text);
}

// Equations of realistic shape: sums of products, indexes and conditionals over dotted paths.
std::string realistic_expression(std::mt19937& random) {
    static char const* const pieces[] = {"a.b[i]",    "(p.q - r) * s",   "-u.v",
                                         "w' * z{1}", "(c > d ? e : f)", "x.y.z ^ n",
                                         "<sub>:k.m", "g && h || !k"};
    // Both bounds are inclusive, so they must follow the size of pieces: eight entries, indexes 0
    // to 7.
    std::uniform_int_distribution<int> pick(0, 7);
    std::string text = pieces[pick(random)];
    // Operators alternate, starting with the product, so seven pieces p0 to p6 become p0 * p1 + p2
    // * p3 + p4 * p5 + p6.
    for (int i = 0; i < 6; ++i)
        text += (i % 2 ? " + " : " * ") + std::string(pieces[pick(random)]);
    return text;
}

void RealisticExpressions(benchmark::State& state) {
    // The fixed seed makes repeated runs of one build parse the same texts, which keeps their
    // figures comparable.
    std::mt19937 random(42);
    std::vector<std::string> texts;
    long bytes = 0;
    // Stops at the first text that reaches the requested size, so the total may exceed it by part
    // of one equation; the rate below uses the real total.
    while (bytes < state.range(0)) {
        texts.push_back(realistic_expression(random));
        bytes += static_cast<long>(texts.back().size());
    }
    for (auto _ : state) {
        // One iteration parses the whole set, each equation as a text of its own.
        for (std::string const& text : texts) {
            vq::core::Expression e;
            if (!vq::testing::parse_whole(grammar().mExpression, text, e))
                state.SkipWithError("not an expression");
            benchmark::DoNotOptimize(e);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// Each depth doubles the one before, so linear cost shows as roughly doubled time, while
// backtracking that multiplies per level would stand out at once. The caller supplies the closing
// semicolon.
#define VQPARSE_NESTING(name, open, inner, close)                                                  \
    BENCHMARK_CAPTURE(Nested, name, open, inner, close)->Arg(10)->Arg(20)->Arg(40)->Arg(80)

VQPARSE_NESTING(Parentheses, "(", "x", ")");
VQPARSE_NESTING(IndexBrackets, "a[", "x", "]");
VQPARSE_NESTING(Conditionals, "c ? (", "x", ") : e");
VQPARSE_NESTING(PrefixOperators, "-(", "x", ")");
VQPARSE_NESTING(OperatorCalls, "sin(", "x", ")");
VQPARSE_NESTING(PathCalls, "@f.g(", "x", ")");
VQPARSE_NESTING(Joins, "{", "x", "}");
VQPARSE_NESTING(ToArrays, "[", "x", "]");
VQPARSE_NESTING(Derivatives, "der<1>(", "x", ")");
VQPARSE_NESTING(Tags, "(", "x", ")$[noevent]");
VQPARSE_NESTING(Assertions, "assert ", "x", " {}");
BENCHMARK(FlatSum)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RealisticExpressions)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

// The generated models written as JSON and parsed into a DOM by two common JSON libraries: the
// speed a reader of the same model in JSON would get. Each model's own text is measured beside
// the generated texts of every kind.

#include <support/GeneratedExpressions.hpp>
#include <support/GeneratedSystem.hpp>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <string>

namespace {

using Generate = std::string (*)(long);

// state.range(0) is the size of the model's text; bytes processed count the JSON text.
template <class Parse>
void parse_json(benchmark::State& state, Generate json_of, Parse const& parse) {
    std::string const json = json_of(state.range(0));
    for (auto _ : state)
        parse(state, json);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(json.size()));
    state.counters["json_bytes"] = static_cast<double>(json.size());
}

void JsonRapidJson(benchmark::State& state, Generate json_of) {
    parse_json(state, json_of, [](benchmark::State& run, std::string const& json) {
        rapidjson::Document document;
        document.Parse(json.data(), json.size());
        if (document.HasParseError())
            run.SkipWithError(rapidjson::GetParseError_En(document.GetParseError()));
        benchmark::DoNotOptimize(document);
    });
}

void JsonNlohmann(benchmark::State& state, Generate json_of) {
    parse_json(state, json_of, [](benchmark::State& run, std::string const& json) {
        try {
            nlohmann::json const document = nlohmann::json::parse(json);
            benchmark::DoNotOptimize(document);
        } catch (nlohmann::json::parse_error const& error) {
            run.SkipWithError(error.what());
        }
    });
}

#define VQPARSE_JSON_MODEL(model, json_of)                                                         \
    BENCHMARK_CAPTURE(JsonRapidJson, model, json_of)                                               \
        ->Arg(10 << 20)                                                                            \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(JsonNlohmann, model, json_of)->Arg(10 << 20)->Unit(benchmark::kMillisecond)

VQPARSE_JSON_MODEL(system, vq::testing::generated_system_json);
VQPARSE_JSON_MODEL(expressions, vq::testing::generated_expression_system_json);

} // namespace

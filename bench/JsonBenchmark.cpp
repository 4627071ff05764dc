// The generated 10 MB system model written as JSON and parsed into a DOM by two common JSON
// libraries: the speed a reader of the same model in JSON would get.

#include <support/GeneratedSystem.hpp>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <string>

namespace {

// state.range(0) is the size of the model's system text; bytes processed count the JSON text.
template <class Parse>
void parse_json(benchmark::State& state, Parse const& parse) {
    std::string const json = vq::testing::generated_system_json(state.range(0));
    for (auto _ : state)
        parse(state, json);
    state.SetBytesProcessed(state.iterations() * static_cast<long>(json.size()));
    state.counters["json_bytes"] = static_cast<double>(json.size());
}

void JsonRapidJson(benchmark::State& state) {
    parse_json(state, [](benchmark::State& run, std::string const& json) {
        rapidjson::Document document;
        document.Parse(json.data(), json.size());
        if (document.HasParseError())
            run.SkipWithError(rapidjson::GetParseError_En(document.GetParseError()));
        benchmark::DoNotOptimize(document);
    });
}

void JsonNlohmann(benchmark::State& state) {
    parse_json(state, [](benchmark::State& run, std::string const& json) {
        try {
            nlohmann::json const document = nlohmann::json::parse(json);
            benchmark::DoNotOptimize(document);
        } catch (nlohmann::json::parse_error const& error) {
            run.SkipWithError(error.what());
        }
    });
}

BENCHMARK(JsonRapidJson)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonNlohmann)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

} // namespace

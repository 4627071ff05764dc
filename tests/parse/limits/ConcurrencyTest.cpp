// Parsing from many threads at once, from a cold start: the first calls race to build the
// grammars, and every thread must get exactly what a parse in sequence gives, for every kind of
// text, accepted or refused. Each test runs in a process of its own, so no grammar is built yet.

#include <support/EntryPointCases.hpp>
#include <support/GeneratedSystem.hpp>
#include <support/Texts.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using namespace vq::core;

std::string read_example(std::string const& name) {
    return vq::testing::read_file(std::filesystem::path(VQPARSE_EXAMPLES_DIR) / name);
}

// What one parse gave: the object, or the text of the refusal.
using Outcome = std::variant<System, SystemBundle, TestSystems, TestSystemBundles, std::string>;

struct Job {
    std::string text;
    bool accepted;
    Outcome (*parse)(std::string const& text);
};

struct Text {
    std::string text;
    bool accepted;
};

template <class Target>
Outcome parse_as(std::string const& text) {
    try {
        return vq::testing::parse<Target>(text);
    } catch (std::exception const& error) {
        return std::string(error.what());
    }
}

template <class Target>
void add_jobs(std::vector<Job>& jobs, std::vector<Text> const& texts) {
    for (Text const& text : texts)
        jobs.push_back({text.text, text.accepted, &parse_as<Target>});
}

std::vector<Job> jobs_of_every_kind() {
    std::string const system = vq::testing::generated_system(20000);
    std::vector<Job> jobs;
    add_jobs<System>(jobs, {{read_example("tank.system"), true},
                            {read_example("minimal.system"), true},
                            {system, true},
                            {"values { x Continuous }", false},
                            {"equations { (x == 1; }", false}});
    add_jobs<SystemBundle>(jobs, {{read_example("minimal.bundle"), true},
                                  {system + "subsystems { a { " + system + " } }", true},
                                  {"subsystems { a { values } }", false}});
    add_jobs<TestSystems>(jobs, {{read_example("minimal.tests"), true},
                                 {"a = \"n\"\n" + system + "---\n", true},
                                 {"a = \"n\"\nvalues {}", false}});
    add_jobs<TestSystemBundles>(jobs, {{read_example("minimal.bundle-tests"), true},
                                       {"a = \"n\"\n" + system + "---\n", true},
                                       {"a = \"n\"\nsubsystems { ) }\n---", false}});
    return jobs;
}

TEST(Concurrency, SixteenThreadsFromAColdStartParseAsInSequence) {
    std::vector<Job> const jobs = jobs_of_every_kind();
    constexpr int kThreads = 16;
    std::vector<std::vector<std::optional<Outcome>>> outcomes(
        kThreads, std::vector<std::optional<Outcome>>(jobs.size()));
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Every thread starts at once, each with a different kind of text first.
            ready.fetch_add(1);
            while (ready.load() < kThreads)
                std::this_thread::yield();
            for (std::size_t k = 0; k < jobs.size(); ++k) {
                std::size_t const j = (k + static_cast<std::size_t>(t) * 3) % jobs.size();
                outcomes[t][j] = jobs[j].parse(jobs[j].text);
            }
        });
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t j = 0; j < jobs.size(); ++j) {
        SCOPED_TRACE(jobs[j].text.substr(0, 60));
        Outcome const expected = jobs[j].parse(jobs[j].text);
        EXPECT_EQ(!std::holds_alternative<std::string>(expected), jobs[j].accepted);
        for (int t = 0; t < kThreads; ++t)
            EXPECT_TRUE(outcomes[t][j] == expected) << "thread " << t;
    }
}

} // namespace

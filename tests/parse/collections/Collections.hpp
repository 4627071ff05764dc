#pragma once

// Helpers shared by the bundle, test-collection and read tests.

#include <support/EntryPointCases.hpp>

#include <vq/system/parse/SystemParse.hpp>

#include <gtest/gtest.h>

#include <exception>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vq {
namespace testing {

enum class Refusal { syntax, check };

// Parsing text into target fails the way refusal says (a check's exception is no syntax error)
// and leaves target as it was.
template <class Target>
void expect_refused(std::string const& text, Target& target, Refusal refusal) {
    SCOPED_TRACE(::testing::PrintToString(text));
    Target const before = target;
    try {
        core::SystemParse()(text, target);
        ADD_FAILURE() << "accepted";
    } catch (lang::core::SyntaxError const& error) {
        EXPECT_EQ(refusal, Refusal::syntax) << error.what();
        EXPECT_EQ(error.text(), text);
    } catch (zvx::MessageException const& error) {
        EXPECT_EQ(refusal, Refusal::check) << error.what();
    }
    EXPECT_EQ(target, before);
}

// A text of each kind with content, for targets that must keep what they held.
template <class Target>
struct Kind;
template <>
struct Kind<core::System> {
    static constexpr char const* name = "System";
    static constexpr char const* filled = "origin :: {9,8,7,[{6,5},{4,3})} notes { 1: \"kept\" }";
};
template <>
struct Kind<core::SystemBundle> {
    static constexpr char const* name = "SystemBundle";
    static constexpr char const* filled =
        "notes { 1: \"kept\" } subsystems { a.b { notes { 2: \"sub\" } } c {} }";
};
template <>
struct Kind<core::TestSystems> {
    static constexpr char const* name = "TestSystems";
    static constexpr char const* filled = "k = \"kept\" notes { 1: \"n\" } --- ---";
};
template <>
struct Kind<core::TestSystemBundles> {
    static constexpr char const* name = "TestSystemBundles";
    static constexpr char const* filled = "k.s = \"kept\" subsystems { s {} } --- ---";
};

using AllKinds =
    ::testing::Types<core::System, core::SystemBundle, core::TestSystems, core::TestSystemBundles>;
struct KindName {
    template <class Target>
    static std::string GetName(int) {
        return Kind<Target>::name;
    }
};

// What one call did: the target it left and the message of what it threw, if anything.
template <class Target>
struct Outcome {
    Target target;
    std::string error;
    friend bool operator==(Outcome const& a, Outcome const& b) {
        return a.target == b.target && a.error == b.error;
    }
};

template <class Target, class Call>
Outcome<Target> outcome_of(Call const& call) {
    Outcome<Target> outcome;
    try {
        call(outcome.target);
    } catch (std::exception const& error) {
        outcome.error = error.what();
    }
    return outcome;
}

// Runs outcome(input) for every input on several threads at once, each outcome as in sequence.
template <class Input, class OutcomeOf>
void expect_same_in_threads(std::vector<Input> const& inputs, OutcomeOf const& outcome) {
    std::vector<decltype(outcome(inputs.front()))> expected;
    for (Input const& input : inputs)
        expected.push_back(outcome(input));
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round)
                for (std::size_t i = 0; i < inputs.size(); ++i)
                    if (!(outcome(inputs[i]) == expected[i]))
                        ++mismatches[t];
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

// An identifier path from its dotted text.
inline zvx::BasicVxIdPath<1> path(std::string const& dotted) {
    zvx::SharedVector<zvx::VxId> ids;
    std::istringstream parts(dotted);
    for (std::string id; std::getline(parts, id, '.');)
        ids.push_back(zvx::detail::VxIdCheck()(id.data(), id.size()));
    return zvx::BasicVxIdPath<1>(ids);
}

inline core::SubsystemMap
subsystems(std::vector<std::pair<std::string, core::System>> const& entries) {
    core::SubsystemMap map;
    for (auto const& entry : entries) {
        map.append(path(entry.first), entry.second);
        EXPECT_TRUE(map.index_last()) << entry.first;
    }
    return map;
}

// The keys of a subsystem map in their order, printed.
inline std::vector<std::string> keys(core::SubsystemMap const& map) {
    std::vector<std::string> printed;
    for (auto const& entry : map) {
        std::ostringstream out;
        out << entry.first;
        printed.push_back(out.str());
    }
    return printed;
}

inline lang::core::QuotedString text(std::u16string const& chars) {
    return lang::core::QuotedString(chars);
}

} // namespace testing
} // namespace vq

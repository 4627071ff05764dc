#pragma once

// What every text must do at the parse entry points: be refused with one of the library's
// exceptions, leaving the target as it held, or be read into an object that prints, parses back
// to an equal object and prints the same text again; and do the same with the parse session's
// sharing and remembering turned off.

// The round trip and the comparison without sharing are those of the printing tests; only their
// result type comes from GoogleTest.
#include <parse/printing/RoundTrip.hpp>
#include <parse/printing/SharingOracle.hpp>

#include "StackWorker.hpp"

#include <support/Texts.hpp>

#include <exception>
#include <stdexcept>
#include <string>

namespace vq {
namespace fuzz {

// The file extension of the sample texts of each target.
template <class Target>
struct Sample;
template <>
struct Sample<core::System> {
    static constexpr char const* extension = ".system";
};
template <>
struct Sample<core::SystemBundle> {
    static constexpr char const* extension = ".bundle";
};
template <>
struct Sample<core::TestSystems> {
    static constexpr char const* extension = ".tests";
};
template <>
struct Sample<core::TestSystemBundles> {
    static constexpr char const* extension = ".bundle-tests";
};

// The object of examples/minimal<extension>, which must not be empty.
template <class Target>
Target held_sample(std::string const& examplesDir) {
    std::string const file = examplesDir + "/minimal" + Sample<Target>::extension;
    Target const sample = testing::parse<Target>(testing::read_file(file));
    if (sample == Target())
        throw std::runtime_error("no sample object in " + file);
    return sample;
}

// Empty when text behaves at the entry point of Target parsing into a copy of held, else what
// went wrong.
template <class Target>
std::string parse_fault(std::string const& text, Target const& held) {
    Target target = held;
    auto const alikeWithoutSharing = [&] {
        ::testing::AssertionResult const alike =
            testing::parses_alike_without_sharing<Target>(text, held);
        return alike ? std::string() : std::string(alike.message());
    };
    auto const refused = [&] {
        return target == held ? alikeWithoutSharing()
                              : std::string("a refused text changed the target");
    };
    try {
        core::SystemParse()(text, target);
    } catch (zvx::MessageException const&) {
        return refused();
    } catch (zvx::Positive<double>::NonPositiveValueFound const&) {
        return refused();
    } catch (std::exception const& error) {
        return std::string("an exception of no parse refusal escaped: ") + error.what();
    } catch (...) {
        return "an exception of unknown type escaped";
    }
    try {
        ::testing::AssertionResult const roundTrip = testing::round_trips<Target>(text);
        return roundTrip ? alikeWithoutSharing() : roundTrip.message();
    } catch (std::exception const& error) {
        return std::string("the round trip threw: ") + error.what();
    }
}

// Checks text on a thread with a stack large enough for the deepest nesting the parser allows,
// also under AddressSanitizer, whose frames are about ten times larger than those of a release
// build. The thread is started by the first check and serves every later one.
template <class Target>
std::string checked_on_large_stack(std::string const& text, Target const& held) {
    std::string fault;
    try {
        static StackWorker worker(std::size_t(256) << 20);
        worker.run([&] { fault = parse_fault(text, held); });
    } catch (std::exception const& error) {
        return std::string("no thread for the parse: ") + error.what();
    }
    return fault;
}

} // namespace fuzz
} // namespace vq

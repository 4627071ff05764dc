#pragma once

// Printing as the inverse of parsing: a text parses, its object prints, the print parses back to
// an equal object and prints the same text again.

#include <support/EntryPointCases.hpp>

#include <vq/core/ExpressionPrint.hpp>
#include <vq/core/SystemPrint.hpp>
#include <vq/system/parse/TestCollectionPrint.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vq {
namespace testing {

inline std::string printed(core::System const& system) {
    std::ostringstream out;
    core::output(out, system, 0);
    return out.str();
}

inline std::string printed(core::SystemBundle const& bundle) {
    std::ostringstream out;
    core::output(out, bundle, 0);
    return out.str();
}

template <class Collection>
std::string printed(Collection const& collection) {
    std::ostringstream out;
    out << collection;
    return out.str();
}

// Whether the text parses as Target and round-trips through its printer.
template <class Target>
::testing::AssertionResult round_trips(std::string const& text) {
    Target first;
    try {
        first = parse<Target>(text);
    } catch (std::exception const& error) {
        return ::testing::AssertionFailure()
               << "the text does not parse (" << error.what() << "):\n"
               << text;
    }
    std::string const print = printed(first);
    Target second;
    try {
        second = parse<Target>(print);
    } catch (std::exception const& error) {
        return ::testing::AssertionFailure()
               << "the print does not parse (" << error.what() << "):\n"
               << print << "\nprinted from:\n"
               << text;
    }
    if (!(second == first))
        return ::testing::AssertionFailure() << "the print parses to another object:\n"
                                             << print << "\nprinted from:\n"
                                             << text;
    std::string const reprint = printed(second);
    if (reprint != print)
        return ::testing::AssertionFailure() << "printing again changes the text:\n"
                                             << print << "\nbecame:\n"
                                             << reprint;
    return ::testing::AssertionSuccess();
}

// A system whose only section is one equation of the expression text.
inline std::string equation_system(std::string const& expression) {
    return "equations { " + expression + " }";
}

} // namespace testing
} // namespace vq

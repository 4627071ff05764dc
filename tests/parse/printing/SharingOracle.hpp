#pragma once

// A parse with the session's sharing and remembering against one without them: what a text
// parses to, prints as or is refused with must not depend on what the session found read before.

#include "RoundTrip.hpp"

#include <vq/expr/parse/impl/ParseSession.hpp>

#include <exception>
#include <string>
#include <typeinfo>

namespace vq {
namespace testing {

// What a text did at the entry point of Target, parsing into a copy of a held object.
template <class Target>
struct ParseOutcome {
    Target target;
    std::string refusal; // the exception's type and message; empty where the text parsed
};

template <class Target>
ParseOutcome<Target> parse_outcome(std::string const& text, Target const& held) {
    ParseOutcome<Target> outcome{held, ""};
    try {
        core::SystemParse()(text, outcome.target);
    } catch (std::exception const& error) {
        outcome.refusal = std::string(typeid(error).name()) + ": " + error.what();
    } catch (...) {
        outcome.refusal = "an exception of unknown type";
    }
    return outcome;
}

// Whether text does the same at the entry point of Target with sharing on as with it off
// (ParseSession::SharingOff): refused with an exception of one type and message, the copy of
// held left as it was both times, or read into equal objects that print the same text.
template <class Target>
::testing::AssertionResult parses_alike_without_sharing(std::string const& text,
                                                        Target const& held = Target()) {
    ParseOutcome<Target> const shared = parse_outcome(text, held);
    ParseOutcome<Target> unshared;
    {
        parse::ParseSession::SharingOff const off;
        unshared = parse_outcome(text, held);
    }
    auto const failure = [&](char const* what) {
        return ::testing::AssertionFailure() << what << " with sharing as without it:\n" << text;
    };
    if (shared.refusal != unshared.refusal)
        return failure("the text is not refused alike")
               << "\nwith sharing: " << (shared.refusal.empty() ? "parsed" : shared.refusal)
               << "\nwithout: " << (unshared.refusal.empty() ? "parsed" : unshared.refusal);
    if (!shared.refusal.empty())
        return shared.target == held && unshared.target == held
                   ? ::testing::AssertionSuccess()
                   : failure("the refused text does not leave the target untouched");
    if (!(shared.target == unshared.target))
        return failure("the text does not parse to an equal object");
    std::string const print = printed(shared.target);
    std::string const unsharedPrint = printed(unshared.target);
    if (print != unsharedPrint)
        return failure("the object does not print the same text") << "\nwith sharing:\n"
                                                                  << print << "\nwithout:\n"
                                                                  << unsharedPrint;
    return ::testing::AssertionSuccess();
}

} // namespace testing
} // namespace vq

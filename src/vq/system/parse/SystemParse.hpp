#pragma once

// The entry points that parse a system, a bundle and the two kinds of test collection.
// Including this header gives every type the entry points name and every exception a parse can
// throw.

#include <lang/core/SyntaxError.hpp>

#include <vq/core/System.hpp>
#include <vq/core/SystemBundle.hpp>
#include <vq/core/TestSystemBundles.hpp>
#include <vq/core/TestSystems.hpp>

#include <zvx/BadGet.hpp>
#include <zvx/MessageException.hpp>
#include <zvx/Positive.hpp>

#include <string>

namespace vq {
namespace core {

// Parses texts into data-model objects. Stateless: every object parses the same way, from any
// number of threads at once.
class SystemParse {
public:
    // Parses text as one system. Throws lang::core::SyntaxError (holding text) when the text is
    // no system (lang::core::NestingTooDeep when it nests more than vq::parse::kMaxNesting levels
    // deep), or the exception of a check that refused a part; target changes only on success.
    void operator()(std::string const& text, System& target) const;
    // Parses text as one bundle: a system, then optionally its named subsystems.
    void operator()(std::string const& text, SystemBundle& target) const;
    // Parses text as a collection of test entries, each ending with "---"; on success the
    // target's entries are replaced.
    void operator()(std::string const& text, TestSystems& target) const;
    void operator()(std::string const& text, TestSystemBundles& target) const;
};

} // namespace core
} // namespace vq

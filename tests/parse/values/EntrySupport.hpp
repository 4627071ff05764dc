#pragma once

// The expected objects of the entry tests, built from their parts with the kernel constructors;
// the parts that other tests cover (expressions, constants, types, paths, transform information)
// are read by the rules of one grammar, and the runners of the tests' tables.

#include <support/GrammarHarness.hpp>

#include <vq/system/parse/SystemGrammar.hpp>
#include <vq/system/parse/SystemParse.hpp>

#include <vq/core/Origin.hpp>

#include <zvx/VxId.hpp>

#include <boost/optional.hpp>

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace vq {
namespace testing {

using Grammar = core::SystemGrammar<parse::Iterator>;

inline Grammar const& grammar() {
    static Grammar const g;
    return g;
}

// What a rule reads from the whole of text; fails the test when it does not.
template <class T, class Rule>
T read(Rule const& rule, std::string const& text) {
    T value;
    if (!parse_whole(rule, text, value))
        throw std::invalid_argument("not readable: " + text);
    return value;
}

inline core::Expression expr(std::string const& text) {
    return read<core::Expression>(grammar().mExpressionGrammar.mExpression, text);
}
inline lang::core::Constant constant(std::string const& text) {
    return read<lang::core::Constant>(grammar().mConstantGrammar.mConstant, text);
}
inline lang::core::Type type(std::string const& text) {
    return read<lang::core::Type>(grammar().mTypeGrammar.mType, text);
}
inline lang::core::ValuePath path(std::string const& text) {
    return read<lang::core::ValuePath>(grammar().mValuePathGrammar.mValuePath, text);
}
inline core::TransformInfo info(std::string const& text) {
    return read<core::TransformInfo>(grammar().mTransformInfo, text);
}
inline zvx::BasicVxIdPath<1> ids(std::string const& text) {
    return read<zvx::BasicVxIdPath<1>>(grammar().mVxIdPathGrammar.mVxIdPath, text);
}
inline zvx::SharedVector<zvx::VxId> tags(std::initializer_list<char const*> names) {
    zvx::SharedVector<zvx::VxId> result;
    for (std::string name : names)
        result.push_back(zvx::detail::VxIdCheck()(name.data(), name.size()));
    return result;
}
inline units2::core::ExprString unit(std::string const& text) {
    return units2::core::ExprString(zvx::TableString(text));
}

// Origins with distinct numbers, and their text.
inline core::Origin origin(unsigned n) {
    return core::Origin(n, n, n, 1, 2, 3, 4);
}
inline std::string origin_text(unsigned n) {
    std::string const x = std::to_string(n);
    return "{" + x + "," + x + "," + x + ",[{1,2},{3,4})}";
}

inline core::System parse_system(std::string const& text) {
    core::System system;
    core::SystemParse()(text, system);
    return system;
}

// A system that no failed parse may change.
inline core::System const& sentinel() {
    static core::System const s = parse_system("notes { 7: \"sentinel\" }");
    return s;
}

// Parses text into a copy of the sentinel: either it is refused with SyntaxError and the copy is
// unchanged, or it gives a system.
inline boost::optional<core::System> try_parse(std::string const& text) {
    core::System target = sentinel();
    try {
        core::SystemParse()(text, target);
        return target;
    } catch (lang::core::SyntaxError const&) {
        EXPECT_EQ(target, sentinel());
        return boost::none;
    }
}

// The exception message a parse of text throws other than SyntaxError, the target unchanged.
template <class Exception>
std::string conversion_failure(std::string const& text) {
    core::System target = sentinel();
    try {
        core::SystemParse()(text, target);
    } catch (lang::core::SyntaxError const&) {
        ADD_FAILURE() << "refused as a syntax error";
    } catch (Exception const& error) {
        EXPECT_EQ(target, sentinel());
        return error.what();
    }
    ADD_FAILURE() << "no exception";
    return "";
}

// The one entry of a keyed section, or none when the text is refused.
template <class Map>
boost::optional<typename Map::mapped_type> only_entry(boost::optional<core::System> const& system,
                                                      Map const& (core::System::*section)() const) {
    if (!system)
        return boost::none;
    Map const& map = ((*system).*section)();
    EXPECT_EQ(map.size(), 1u);
    if (map.size() != 1)
        return boost::none;
    return map.begin()->second;
}

template <class T>
struct EntryCase {
    std::string text;
    boost::optional<T> expected; // none: the system text is refused
};

// Compares what of(text) reads from each case's text with the case's expectation.
template <class T, class Of>
void expect_entries(std::vector<EntryCase<T>> const& cases, Of of) {
    for (EntryCase<T> const& c : cases) {
        SCOPED_TRACE(c.text);
        boost::optional<T> const got = of(c.text);
        ASSERT_EQ(static_cast<bool>(got), static_cast<bool>(c.expected));
        if (c.expected) {
            EXPECT_EQ(*got, *c.expected);
        }
    }
}

} // namespace testing
} // namespace vq

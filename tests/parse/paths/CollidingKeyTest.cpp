// Keys made to collide under the fixed hashes of std::hash<std::string_view> and of the old
// scalar mixing hash apart in every table a parse fills from a text.

#include "PathTestSupport.hpp"

#include <support/CollidingKeys.hpp>

#include <vq/expr/parse/impl/ParseSession.hpp>

#include <lang/core/Constant.hpp>

#include <zvx/VxIdPath.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vq::testing;

// Whether the hashes are all different.
bool all_different(std::vector<std::size_t> const& hashes) {
    // A set drops repeats, so its size falls below the vector's as soon as two hashes agree.
    return std::set<std::size_t>(hashes.begin(), hashes.end()).size() == hashes.size();
}

// Works in two stages: the asserts show that the generated keys are distinct texts with one
// std::hash value, then the same keys go through each table's own hash, where no two may agree.
TEST(CollidingKeys, TextsOfOneStdHashHashApartInEveryTable) {
    std::vector<std::string> const keys = identifiers_colliding_in_std_hash(6);
    ASSERT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    // Without a real collision here, different hashes further down would prove nothing, so a
    // standard library whose std::hash tells the keys apart ends the test at this point.
    for (std::string const& key : keys)
        ASSERT_EQ(std::hash<std::string_view>()(key), std::hash<std::string_view>()(keys[0]))
            << key;

    struct TableKey {
        char const* table;
        std::function<std::size_t(std::string const&)> hash;
    };
    std::vector<TableKey> const tables = {
        {"identifier", [](std::string const& key) { return id(key).identifier()->hash(); }},
        {"plain path text",
         [](std::string const& key) {
             // PlainPathText takes pointers into text, so text has to be a named local that lives
             // until the hash is read.
             std::string const text = key + ".v";
             return vq::parse::PlainPathText(text.data(), text.data() + text.size()).hash;
         }},
        {"value path K.v",
         [](std::string const& key) {
             return hash_value(value({element(id(key))}, tail(id("v"))));
         }},
        {"value path v.K",
         [](std::string const& key) {
             return hash_value(value({element(id("v"))}, tail(id(key))));
         }},
        {"subsystem K.c",
         [](std::string const& key) {
             return hash_value(subsystem({element(id(key)), element(id("c"))}));
         }},
        {"container path",
         [](std::string const& key) { return container({element(id(key))}).hash(); }},
        {"bundle subsystem name",
         [](std::string const& key) {
             zvx::SharedVector<zvx::VxId> ids;
             // identifier() is null for a quoted name; dereferencing it relies on id() making an
             // identifier from the key.
             ids.push_back(*id(key).identifier());
             return hash_value(zvx::BasicVxIdPath<1>(ids));
         }},
    };
    for (TableKey const& table : tables) {
        SCOPED_TRACE(table.table);
        std::vector<std::size_t> hashes;
        for (std::string const& key : keys)
            hashes.push_back(table.hash(key));
        EXPECT_TRUE(all_different(hashes));
    }
}

TEST(CollidingKeys, RealsOfOneOldMixHashApart) {
    std::vector<double> const reals = reals_colliding_in_old_mix(6);
    std::vector<std::size_t> hashes;
    for (double const real : reals) {
        std::uint64_t bits;
        // The old mix works on the 64-bit pattern of the real, and memcpy reads that pattern
        // without breaking the aliasing rules.
        std::memcpy(&bits, &real, sizeof bits);
        std::uint64_t first;
        std::memcpy(&first, &reals[0], sizeof first);
        // Agreement in the low 32 bits is enough for the premise; the upper halves may differ.
        ASSERT_EQ(old_real_mix(bits) & 0xffffffffu, old_real_mix(first) & 0xffffffffu) << real;
        hashes.push_back(hash_value(lang::core::ScalarConstant(lang::core::Scalar<double>(real))));
    }
    EXPECT_TRUE(all_different(hashes));
}

} // namespace

// Randomly damaged model texts: every one either parses, and then prints back to an equal
// object, or is refused with an exception that leaves the target as it was, and does the same
// with the parse session's sharing off. Nothing crashes, nothing escapes as anything but a
// std::exception.

#include "RoundTrip.hpp"
#include "SharingOracle.hpp"

#include <gtest/gtest.h>
#include <support/Texts.hpp>

#include <filesystem>
#include <random>
#include <string>

namespace {

using vq::testing::read_file;

// One random edit: a byte deleted, inserted or replaced, or a span doubled.
std::string mutated(std::string text, std::mt19937& random) {
    // Mostly characters that the syntax uses, so that edits reach deep into the parser. The last
    // two bytes are not valid UTF-8 by themselves.
    static std::string const alphabet = "(){}[]<>.,;:#@$-+*/^'\"\\ %\n0123456789aeinx_\x80\xC3";
    // n must be at least 1, since n - 1 would wrap around; hence the care with empty texts below.
    auto const pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    // For an empty text 0 is a valid place to insert but not to erase or replace, so those two
    // edits then do nothing.
    std::size_t const at = text.empty() ? 0 : pick(text.size());
    switch (pick(4)) {
    case 0:
        if (!text.empty())
            text.erase(at, 1);
        break;
    case 1:
        text.insert(at, 1, alphabet[pick(alphabet.size())]);
        break;
    case 2:
        if (!text.empty())
            text[at] = alphabet[pick(alphabet.size())];
        break;
    default:
        // Takes 1 to 16 bytes, cut off at the end of the text, and puts the copy before them:
        // "abc" at 1 with length 5 becomes "abcbc".
        text.insert(at, text.substr(at, pick(16) + 1));
        break;
    }
    return text;
}

template <class Target>
void check_mutations(std::string const& sample, unsigned seed, int rounds) {
    std::mt19937 random(seed);
    Target target = vq::testing::parse<Target>(sample);
    Target const before = target;
    for (int round = 0; round < rounds; ++round) {
        std::string text = sample;
        for (int edits = 1 + round % 3; edits > 0; --edits)
            text = mutated(text, random);
        EXPECT_TRUE(vq::testing::parses_alike_without_sharing(text, before));
        try {
            Target parsed;
            vq::core::SystemParse()(text, parsed);
            EXPECT_TRUE(vq::testing::round_trips<Target>(text));
        } catch (std::exception const&) {
            EXPECT_ANY_THROW(vq::core::SystemParse()(text, target));
            ASSERT_TRUE(target == before) << text;
        }
    }
}

TEST(Mutations, DamagedSamplesParseAndPrintBackOrAreRefusedCleanly) {
    int samples = 0;
    for (std::filesystem::path const& file : vq::testing::sorted_entries(VQPARSE_EXAMPLES_DIR)) {
        std::string const extension = file.extension().string();
        std::string const sample = read_file(file);
        SCOPED_TRACE(file.filename().string());
        unsigned const seed = 1000u + static_cast<unsigned>(samples);
        if (extension == ".system")
            check_mutations<vq::core::System>(sample, seed, 400);
        else if (extension == ".bundle")
            check_mutations<vq::core::SystemBundle>(sample, seed, 200);
        else if (extension == ".tests")
            check_mutations<vq::core::TestSystems>(sample, seed, 200);
        else if (extension == ".bundle-tests")
            check_mutations<vq::core::TestSystemBundles>(sample, seed, 200);
        else
            continue;
        ++samples;
    }
    EXPECT_GE(samples, 5);
}

} // namespace

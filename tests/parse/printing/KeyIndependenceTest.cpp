// Nothing a parse gives depends on the key of the table hashes: texts of every kind, accepted or
// refused, print the same under two keys. A key is fixed before the process's first hash, so
// each key is tried in a child process of its own; this program hashes nothing before it forks.

#include "RoundTrip.hpp"

#include <support/CollidingKeys.hpp>
#include <support/GeneratedExpressions.hpp>
#include <support/GeneratedSystem.hpp>
#include <support/Texts.hpp>

#include <zvx/KeyedHash.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace vq::core;

std::string read_example(std::string const& name) {
    return vq::testing::read_file(std::filesystem::path(VQPARSE_EXAMPLES_DIR) / name);
}

// The print of what text parses to as Target, or the message it is refused with.
template <class Target>
std::string outcome(std::string const& text) {
    try {
        return vq::testing::printed(vq::testing::parse<Target>(text));
    } catch (std::exception const& error) {
        return std::string("refused: ") + error.what();
    }
}

// A values section whose paths collide under the old text hash, repeats among them, and
// equations over them and over reals that collided under the old scalar mixing.
std::string colliding_system() {
    std::vector<std::string> const keys = vq::testing::identifiers_colliding_in_std_hash(300);
    std::vector<double> const reals = vq::testing::reals_colliding_in_old_mix(100);
    std::string values = "values {\n", equations = "equations {\n";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        values += "  " + keys[i] + ".v Parameter real\n  " + keys[i / 2] + ".v Parameter int\n";
        equations += "  " + keys[i] + ".v == " + keys[(i * 7) % keys.size()] + ".v;\n";
    }
    for (double const real : reals)
        equations += "  x == " + vq::testing::real_literal(real) + ";\n";
    return values + "}\n" + equations + "}\n";
}

// Everything the texts give, one after the other.
std::string outcomes_of_every_kind() {
    std::string const system = vq::testing::generated_system(100000);
    std::string const colliding = colliding_system();
    std::string all;
    for (std::string const& text :
         {read_example("tank.system"), read_example("minimal.system"), system, colliding,
          vq::testing::generated_expression_system(50000), std::string("values { x Continuous }"),
          std::string("equations { (x == 1; }")})
        all += outcome<System>(text) + "\n";
    for (std::string const& text :
         {read_example("minimal.bundle"), vq::testing::generated_bundle(100000, 3),
          colliding + "subsystems { a { " + colliding + " } }",
          std::string("subsystems { a { values } }")})
        all += outcome<SystemBundle>(text) + "\n";
    for (std::string const& text :
         {read_example("minimal.tests"), vq::testing::generated_test_systems(50000, 5)})
        all += outcome<TestSystems>(text) + "\n";
    for (std::string const& text :
         {read_example("minimal.bundle-tests"), vq::testing::generated_test_bundles(50000, 3, 2),
          std::string("a = \"n\"\nsubsystems { ) }\n---")})
        all += outcome<TestSystemBundles>(text) + "\n";
    return all;
}

struct ChildRun {
    std::uint64_t probe = 0; // a hash under the child's key
    std::string outcomes;
    bool ok = false;
};

// Forks a child that sets the key, parses, and writes a probe hash and the outcomes back.
ChildRun run_under_key(unsigned char const (&key)[16]) {
    ChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;
    pid_t const child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string message;
        if (zvx::testing::preset_hash_key(key)) {
            std::uint64_t const probe = zvx::keyed_hash("probe", 5);
            message.assign(reinterpret_cast<char const*>(&probe), sizeof probe);
            message += outcomes_of_every_kind();
        }
        for (std::size_t written = 0; written < message.size();) {
            ssize_t const n =
                write(pipeEnds[1], message.data() + written, message.size() - written);
            if (n <= 0)
                _exit(2);
            written += static_cast<std::size_t>(n);
        }
        _exit(message.empty() ? 1 : 0);
    }
    close(pipeEnds[1]);
    std::string message;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || message.size() < sizeof run.probe)
        return run;
    std::memcpy(&run.probe, message.data(), sizeof run.probe);
    run.outcomes = message.substr(sizeof run.probe);
    run.ok = true;
    return run;
}

TEST(KeyIndependence, TextsOfEveryKindGiveTheSameUnderTwoKeys) {
    unsigned char const first[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    unsigned char const second[16] = {0xa5, 0x5a, 0xff, 0,    0x10, 0x20, 0x30, 0x40,
                                      0x50, 0x60, 0x70, 0x80, 0x90, 0xa0, 0xb0, 0xc0};
    ChildRun const a = run_under_key(first);
    ChildRun const b = run_under_key(second);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_NE(a.probe, b.probe) << "the two children hashed under one key";
    EXPECT_GT(a.outcomes.size(), 100000u);
    EXPECT_TRUE(a.outcomes == b.outcomes);
}

} // namespace

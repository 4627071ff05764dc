#pragma once

// Keys that collide under the fixed hashes the parse tables used before they were keyed, made by
// inverting those hashes, beside random keys of the same shape: the test that the tables now
// tell colliding keys apart and the benchmark of texts full of them share these.
//
// Texts: libstdc++'s std::hash<std::string_view>, a MurmurHash64A-like hash with a fixed seed
// that mixes the text 8 bytes at a time into a 64-bit state. Each block's mixing is invertible,
// so from any state and any first block, the second block that leads to a chosen state is found
// directly; it is kept when all its bytes are identifier characters. Keys of two 16-byte pieces,
// the first piece chosen from one set of pieces that all lead to one state and the second from
// another, give count keys from about twice the square root of count pieces.
//
// Reals: the scalar table mixed a real's bits by a fixed invertible function and placed it by the
// low 32 bits; inverting it gives reals whose mixed bits agree there.

#include <lang/core/Scalar.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace vq {
namespace testing {
namespace colliding {

constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995u;
constexpr std::uint64_t kSeed = 0xc70f6907u;
// The length of every key made here: two pieces of two 8-byte blocks.
constexpr std::size_t kKeyLength = 32;

// The multiplicative inverse of an odd number modulo 2^64 (Newton's iteration).
constexpr std::uint64_t inverse(std::uint64_t odd) {
    std::uint64_t x = odd;
    for (int i = 0; i < 5; ++i)
        x *= 2 - odd * x;
    return x;
}

inline std::uint64_t shift_mix(std::uint64_t v) {
    return v ^ (v >> 47); // its own inverse
}

// The mixing of one 8-byte block before it enters the state, and its inverse.
inline std::uint64_t mix_block(std::uint64_t block) {
    return shift_mix(block * kMul) * kMul;
}
inline std::uint64_t unmix_block(std::uint64_t mixed) {
    return shift_mix(mixed * inverse(kMul)) * inverse(kMul);
}

inline std::uint64_t load(char const* p) {
    std::uint64_t block;
    std::memcpy(&block, p, sizeof block);
    return block;
}

inline bool is_identifier_char(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

inline bool is_identifier_block(std::uint64_t block) {
    for (int i = 0; i < 8; ++i, block >>= 8)
        if (!is_identifier_char(static_cast<unsigned char>(block)))
            return false;
    return true;
}

// Random identifier characters, the first a letter where firstIsLetter.
inline std::string random_chars(std::mt19937_64& random, std::size_t size, bool firstIsLetter) {
    static char const chars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    std::string text(size, 'a');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = chars[random() % (i == 0 && firstIsLetter ? 52 : sizeof chars - 1)];
    return text;
}

// count pieces of 16 identifier characters that all take the state from `from` to one state,
// which is stored in `to`.
inline std::vector<std::string> pieces(std::mt19937_64& random, std::size_t count,
                                       std::uint64_t from, bool firstIsLetter, std::uint64_t& to) {
    std::vector<std::string> found{random_chars(random, 16, firstIsLetter)};
    // The state before the last multiplication, which every piece must reach.
    std::uint64_t const target =
        ((from ^ mix_block(load(&found[0][0]))) * kMul) ^ mix_block(load(&found[0][8]));
    to = target * kMul;
    while (found.size() < count) {
        std::string piece = random_chars(random, 8, firstIsLetter);
        std::uint64_t const state = (from ^ mix_block(load(piece.data()))) * kMul;
        std::uint64_t const second = unmix_block(target ^ state);
        if (!is_identifier_block(second))
            continue;
        piece.append(reinterpret_cast<char const*>(&second), 8);
        if (piece != found[0])
            found.push_back(piece);
    }
    return found;
}

} // namespace colliding

// count distinct identifiers of colliding::kKeyLength characters with one and the same
// std::hash<std::string_view>, the same for every call with the same seed.
inline std::vector<std::string> identifiers_colliding_in_std_hash(std::size_t count,
                                                                  std::uint64_t seed = 1) {
    std::mt19937_64 random(seed);
    std::size_t perPiece = 1;
    while (perPiece * perPiece < count)
        ++perPiece;
    std::uint64_t middle = 0, end = 0;
    std::uint64_t const start = colliding::kSeed ^ (colliding::kKeyLength * colliding::kMul);
    std::vector<std::string> const firsts =
        colliding::pieces(random, perPiece, start, true, middle);
    std::vector<std::string> const seconds =
        colliding::pieces(random, perPiece, middle, false, end);
    std::vector<std::string> keys;
    keys.reserve(count);
    for (std::size_t i = 0; keys.size() < count; ++i)
        keys.push_back(firsts[i / perPiece] + seconds[i % perPiece]);
    return keys;
}

// count random identifiers of the same length, the same for every call with the same seed.
inline std::vector<std::string> random_identifiers(std::size_t count, std::uint64_t seed = 1) {
    std::mt19937_64 random(seed);
    std::vector<std::string> keys;
    keys.reserve(count);
    while (keys.size() < count)
        keys.push_back(colliding::random_chars(random, colliding::kKeyLength, true));
    return keys;
}

// The fixed mixing the scalar table gave a real's bits (its type id is 1).
inline std::uint64_t old_real_mix(std::uint64_t bits) {
    std::uint64_t hash = bits ^ 0x9e3779b97f4a7c15u;
    hash = (hash ^ (hash >> 32)) * 0xd6e8feb86659fd93u;
    return hash ^ (hash >> 32);
}

// A positive, normal, finite real of these bits, or 0.
inline double normal_real(std::uint64_t bits) {
    bits &= ~(std::uint64_t(1) << 63);
    double real;
    std::memcpy(&real, &bits, sizeof real);
    return std::isnormal(real) ? real : 0.0;
}

// count distinct positive reals whose old mixed bits agree in the low 32 bits.
inline std::vector<double> reals_colliding_in_old_mix(std::size_t count, std::uint64_t seed = 1) {
    constexpr std::uint64_t inverseMul = colliding::inverse(0xd6e8feb86659fd93u);
    std::mt19937_64 random(seed);
    std::uint64_t const low = random() & 0xffffffffu;
    std::vector<double> reals;
    reals.reserve(count);
    for (std::uint64_t high = 1; reals.size() < count; ++high) {
        std::uint64_t const mixed = (high << 32) | low;
        std::uint64_t const beforeShift = (mixed ^ (mixed >> 32)) * inverseMul;
        std::uint64_t const bits = (beforeShift ^ (beforeShift >> 32)) ^ 0x9e3779b97f4a7c15u;
        double const real = normal_real(bits);
        std::uint64_t realBits;
        std::memcpy(&realBits, &real, sizeof realBits);
        if (real != 0.0 && realBits == bits)
            reals.push_back(real);
    }
    return reals;
}

// count random positive normal reals.
inline std::vector<double> random_reals(std::size_t count, std::uint64_t seed = 1) {
    std::mt19937_64 random(seed);
    std::vector<double> reals;
    reals.reserve(count);
    while (reals.size() < count)
        if (double const real = normal_real(random()); real != 0.0)
            reals.push_back(real);
    return reals;
}

// The literal of a real as the printer writes it.
inline std::string real_literal(double real) {
    std::ostringstream text;
    lang::core::write_scalar(text, real);
    return text.str();
}

} // namespace testing
} // namespace vq

#include <zvx/KeyedHash.hpp>

#include <sodium.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace zvx {
namespace {

// SipHash-2-4, the one crypto_shorthash stands for, called directly.
static_assert(crypto_shorthash_siphash24_BYTES == sizeof(std::uint64_t), "one 64-bit word");

struct HashKey {
    unsigned char bytes[crypto_shorthash_siphash24_KEYBYTES];
};

// Whether the process's key is fixed, and whether a test chose it.
std::atomic<bool> keyDrawn{false};
std::atomic<bool> keyPreset{false};
HashKey presetKey;

// Readies the library when the program starts, so that its first parse does not pay for it; the
// process cannot hash safely without a random source. Any number of calls from any thread are
// safe, so the key's draw repeats it for a program that hashes before this runs.
void ready_sodium() noexcept {
    if (sodium_init() < 0)
        std::abort();
}
[[maybe_unused]] bool const sodiumReady = (ready_sodium(), true);

HashKey draw_key() noexcept {
    keyDrawn = true;
    if (keyPreset)
        return presetKey;
    ready_sodium();
    HashKey key;
    randombytes_buf(key.bytes, sizeof key.bytes);
    return key;
}

HashKey const& process_key() noexcept {
    static HashKey const key = draw_key();
    return key;
}

} // namespace

std::uint64_t keyed_hash(void const* data, std::size_t size) noexcept {
    unsigned char out[crypto_shorthash_siphash24_BYTES];
    crypto_shorthash_siphash24(out, static_cast<unsigned char const*>(data), size,
                               process_key().bytes);
    std::uint64_t hash;
    std::memcpy(&hash, out, sizeof hash);
    return hash;
}

namespace testing {

bool preset_hash_key(unsigned char const (&key)[16]) noexcept {
    static_assert(sizeof key == sizeof presetKey.bytes);
    if (keyDrawn)
        return false;
    std::memcpy(presetKey.bytes, key, sizeof key);
    keyPreset = true;
    return true;
}

} // namespace testing
} // namespace zvx

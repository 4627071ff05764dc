// libFuzzer target of one parse entry point, chosen by VQPARSE_FUZZ_TARGET (a type of
// vq::core). Every input goes through the parse oracle; a fault aborts with its description.

#include "ParseOracle.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Target = vq::core::VQPARSE_FUZZ_TARGET;

Target const& held() {
    static Target const sample = vq::fuzz::held_sample<Target>(VQPARSE_EXAMPLES_DIR);
    return sample;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    held();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const text(reinterpret_cast<char const*>(data), size);
    std::string const fault = vq::fuzz::checked_on_large_stack(text, held());
    if (!fault.empty()) {
        std::fprintf(stderr, "parse fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

#pragma once

// The peak memory of some work, measured as the growth of the process's resident set from just
// before the work to its peak during it (Linux: /proc/self/status and /proc/self/clear_refs).

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <sstream>
#include <string>

namespace vq {
namespace testing {

// A field of /proc/self/status in bytes, or -1 where the system has none.
inline long status_bytes(std::string const& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long kib = -1;
            value >> kib;
            return kib < 0 ? -1 : kib * 1024;
        }
    return -1;
}

// Sets the peak resident set to the current one; false where the system does not allow it.
inline bool reset_peak_resident_set() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// The peak growth of the resident set in bytes while work runs, or -1 where it cannot be
// measured. What work keeps must outlive the call to count as held.
template <class Work>
long peak_resident_growth(Work&& work) {
#if defined(__GLIBC__)
    // Hands the heap's free memory back to the system, so that what was freed before does not
    // count as resident before the work and then serve it unseen.
    malloc_trim(0);
#endif
    if (!reset_peak_resident_set() || status_bytes("VmRSS") < 0 || status_bytes("VmHWM") < 0)
        return -1;
    long const before = status_bytes("VmRSS");
    work();
    return status_bytes("VmHWM") - before;
}

} // namespace testing
} // namespace vq

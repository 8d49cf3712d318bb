#pragma once
// The resident memory of this process, from /proc/self/status (Linux). The
// peak can be restarted, so each benchmark reports the peak of its own level
// rather than of the largest one run before it.

#include <cstdint>

namespace tw::bench {

class ProcessMemory {
public:
    // Hands freed heap memory back to the system and restarts the peak from
    // the current resident size (where the kernel allows it).
    static void restartPeak();
    // Peak resident bytes since the start or the last restart; 0 if unknown.
    static std::uint64_t peakResidentBytes();
    static std::uint64_t residentBytes();

private:
    static std::uint64_t statusField(const char* key);
};

}  // namespace tw::bench

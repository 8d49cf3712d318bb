#pragma once
// The resident memory of this process, from /proc/self/status (Linux). The
// peak can be restarted, so each benchmark reports the growth of its own
// level. Memory kept by an earlier, larger level (the object pool keeps its
// slots) is reused without showing as growth, so the honest peak of a size
// comes from a fresh process: peakOfFreshRun starts this program again.

#include <cstdint>
#include <string>

namespace tw::bench {

class ProcessMemory {
public:
    // Hands freed heap memory back to the system, restarts the peak from the
    // current resident size (where the kernel allows it) and returns that size.
    static std::uint64_t restartPeak();
    // Peak resident bytes since the start or the last restart; 0 if unknown.
    static std::uint64_t peakResidentBytes();
    static std::uint64_t residentBytes();

    // Runs this program again with `arguments` and the environment variable
    // `variable` naming a file, and returns the peak the run wrote there
    // (with report); 0 when it could not run.
    static std::uint64_t peakOfFreshRun(const char* variable, const std::string& arguments);
    // Writes this process's peak resident bytes to `file` (nothing when null).
    static void report(const char* file);

private:
    static std::uint64_t statusField(const char* key);
};

}  // namespace tw::bench

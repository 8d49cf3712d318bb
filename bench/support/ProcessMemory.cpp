#include "ProcessMemory.h"

#include <malloc.h>

#include <cstring>
#include <fstream>
#include <string>

namespace tw::bench {

void ProcessMemory::restartPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::uint64_t ProcessMemory::peakResidentBytes() { return statusField("VmHWM:"); }

std::uint64_t ProcessMemory::residentBytes() { return statusField("VmRSS:"); }

// A line such as "VmHWM:     12345 kB".
std::uint64_t ProcessMemory::statusField(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t keyLength = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, keyLength, key) == 0) return std::stoull(line.substr(keyLength)) * 1024;
    return 0;
}

}  // namespace tw::bench

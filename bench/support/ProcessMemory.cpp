/*
 * Reads this process's memory figures from /proc and can measure a fresh run of the same program.
 * For that, the parent passes a file name in an environment variable, the child writes its peak
 * there through report(), and the parent reads it once the child has ended.
 */
#include "ProcessMemory.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace tw::bench {

std::uint64_t ProcessMemory::restartPeak() {
    malloc_trim(0);
    // Writing 5 resets the kernel's peak to the current size. The temporary stream closes at the
    // end of the statement, so the write is done before the size is read.
    std::ofstream("/proc/self/clear_refs") << "5";
    return residentBytes();
}

std::uint64_t ProcessMemory::peakResidentBytes() { return statusField("VmHWM:"); }

std::uint64_t ProcessMemory::residentBytes() { return statusField("VmRSS:"); }

// A line such as "VmHWM:     12345 kB".
std::uint64_t ProcessMemory::statusField(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t keyLength = std::strlen(key);
    // stoull skips the blanks and stops at the unit, so 12345 kB gives 12,641,280 bytes.
    while (std::getline(status, line))
        if (line.compare(0, keyLength, key) == 0) return std::stoull(line.substr(keyLength)) * 1024;
    return 0;
}

void ProcessMemory::report(const char* file) {
    if (file) std::ofstream(file) << peakResidentBytes() << '\n';
}

// The child's output is dropped (it is a second benchmark table and its
// header); only the number it reports counts.
std::uint64_t ProcessMemory::peakOfFreshRun(const char* variable, const std::string& arguments) {
    char dir[] = "/tmp/tartwall-memory-XXXXXX";
    if (!mkdtemp(dir)) return 0;
    const std::string file = std::string(dir) + "/peak";
    std::vector<std::string> env{std::string(variable) + "=" + file};
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    // These pointers lead into the strings of env, so env must be complete first and outlive the
    // spawn.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", args = arguments;
    char* argv[] = {self.data(), args.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    std::uint64_t peak = 0;
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child that failed or was killed leaves the peak at 0.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) std::ifstream(file) >> peak;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return peak;
}

}  // namespace tw::bench

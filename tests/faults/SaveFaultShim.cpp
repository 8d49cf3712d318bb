// A library loaded under the real program (LD_PRELOAD) that makes writes to
// chosen files fail the way disks and power cuts fail. It watches every file
// opened for writing whose path contains TW_FAULT_MATCH and, once
// TW_FAULT_AFTER bytes have gone to such files in total (default 0):
//   TW_FAULT_MODE=kill    writes what is left up to the limit, then the
//                         process is killed (SIGKILL): a crash mid-write
//   TW_FAULT_MODE=enospc  the write fails with ENOSPC (a full disk)
//   TW_FAULT_MODE=eio     the write fails with EIO (a failing disk)
//   TW_FAULT_MODE=short   every write takes at most 7 bytes and the one at the
//                         limit fails with ENOSPC (short writes, then full)
//   TW_FAULT_MODE=open    opening a matching file for writing fails (EACCES)
// TW_FAULT_SKIP=N lets the first N matching opens through untouched.
// Everything else passes straight to the C library.

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int maxDescriptors = 4096;
std::atomic<bool> watched[maxDescriptors];
std::atomic<long> matchingOpens{0};
std::atomic<long> bytesSoFar{0};

const char* setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

long number(const char* name) { return std::strtol(setting(name), nullptr, 10); }

bool modeIs(const char* mode) { return std::strcmp(setting("TW_FAULT_MODE"), mode) == 0; }

bool matches(const char* path, int flags) {
    const char* match = setting("TW_FAULT_MATCH");
    if (!path || !*match || (flags & (O_WRONLY | O_RDWR)) == 0) return false;
    return std::strstr(path, match) != nullptr;
}

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Decides about an open of `path`; -1 with errno set when it is to fail.
bool refuseOpen(const char* path, int flags) {
    if (!matches(path, flags)) return false;
    const long index = matchingOpens++;
    return index >= number("TW_FAULT_SKIP") && modeIs("open");
}

int watch(int fd, const char* path, int flags) {
    if (fd >= 0 && fd < maxDescriptors)
        watched[fd] = matches(path, flags) && matchingOpens > number("TW_FAULT_SKIP");
    return fd;
}

using OpenAt = int (*)(int, const char*, int, ...);

int openVia(const char* name, int directory, const char* path, int flags, mode_t mode) {
    if (refuseOpen(path, flags)) {
        errno = EACCES;
        return -1;
    }
    static const OpenAt real = next<OpenAt>(name);
    return watch(real(directory, path, flags, mode), path, flags);
}

mode_t modeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(arguments, int)) : 0;
}

using Write = ssize_t (*)(int, const void*, size_t);

ssize_t faultyWrite(int fd, const void* data, size_t size) {
    static const Write real = next<Write>("write");
    if (fd < 0 || fd >= maxDescriptors || !watched[fd] || modeIs("open")) return real(fd, data, size);
    const long limit = number("TW_FAULT_AFTER");
    const long room = limit - bytesSoFar;
    if (room <= 0) {
        if (modeIs("kill")) ::kill(::getpid(), SIGKILL);
        errno = modeIs("eio") ? EIO : ENOSPC;
        return -1;
    }
    size_t allowed = size < size_t(room) ? size : size_t(room);
    if (modeIs("short") && allowed > 7) allowed = 7;
    const ssize_t written = real(fd, data, allowed);
    if (written > 0) bytesSoFar += written;
    if (modeIs("kill") && bytesSoFar >= limit) ::kill(::getpid(), SIGKILL);
    return written;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openVia("openat", AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openVia("openat64", AT_FDCWD, path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openVia("openat", directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openVia("openat64", directory, path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) { return faultyWrite(fd, data, size); }

int close(int fd) {
    using Close = int (*)(int);
    static const Close real = next<Close>("close");
    if (fd >= 0 && fd < maxDescriptors) watched[fd] = false;
    return real(fd);
}

}  // extern "C"

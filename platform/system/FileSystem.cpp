/*
 * Reads and writes whole files through POSIX calls, reporting failures as FileResult values.
 * Replacing a file goes through a temporary neighbour: write it, sync it, rename it over the
 * target, then sync the folder, so a reader finds either the old content or the new, not a
 * half-written mix. The general steps are built on virtual primitives such as create, write and
 * rename, which the POSIX class at the end supplies.
 */
#include "platform/system/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tw {

FileResult FileResult::fromErrno(int errorNumber) {
    return {errorNumber, std::generic_category().message(errorNumber)};
}

FileResult FileResult::notRegular() {
    return {EINVAL, "not a regular file (a link, folder or other special file has its name)"};
}

bool FileResult::missing() const { return code == ENOENT; }

// Gives "a" for "a/b.txt", "." for "b.txt" and "/" for "/b.txt".
std::string parentDirectory(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

FileResult FileSystem::writeNew(const std::string& path, std::span<const std::uint8_t> bytes) {
    Handle handle = -1;
    FileResult result = create(path, handle);
    if (!result.ok()) return result;
    result = write(handle, bytes);
    if (result.ok()) result = sync(handle);
    // The handle is closed even after a failed write or sync, and the earliest error is the one
    // returned. A partly written file stays behind for the caller to remove.
    const FileResult closed = close(handle);
    return result.ok() ? closed : result;
}

FileResult FileSystem::replaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (kind(path) == FileKind::Other) return FileResult::notRegular();
    const std::string temporary = path + ".tmp";
    // A leftover temporary must go first, because create refuses a name that already exists.
    if (kind(temporary) != FileKind::Missing) {
        const FileResult removed = remove(temporary);
        if (!removed.ok()) return {removed.code, "cannot remove " + temporary + ": " + removed.error};
    }
    FileResult result = writeNew(temporary, bytes);
    // The temporary sits in the same folder as the target, so the rename stays within one file
    // system. It runs only after the content has been synced.
    if (result.ok()) result = rename(temporary, path);
    if (!result.ok()) {
        remove(temporary);
        return result;
    }
    // Makes the rename itself durable. If this step fails, an error is returned although the new
    // content already stands under the name.
    return syncDirectory(parentDirectory(path));
}

namespace {

// Call it straight after the failed call, before anything else can change errno.
FileResult lastError() { return FileResult::fromErrno(errno); }

FileResult succeeded() { return {}; }

// Runs a system call again when a signal interrupted it.
template <class Call>
auto retrying(Call call) {
    decltype(call()) result;
    do result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

class PosixFileSystem final : public FileSystem {
public:
    FileKind kind(const std::string& path) override {
        struct stat info {};
        // lstat looks at a link itself, not its target, so links count as Other. So does a path
        // that cannot be examined, which makes replaceFile refuse it.
        if (::lstat(path.c_str(), &info) < 0) return errno == ENOENT ? FileKind::Missing : FileKind::Other;
        return S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Other;
    }

    FileResult create(const std::string& path, Handle& handle) override {
        handle = retrying([&] {
            // O_EXCL makes the call fail if the name exists, so existing content is never
            // overwritten.
            return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        });
        return handle < 0 ? lastError() : succeeded();
    }

    FileResult write(Handle handle, std::span<const std::uint8_t> bytes) override {
        // One write may take only part of the data: if 4 of 10 bytes are taken, the next pass
        // offers the other 6. An empty span succeeds without a call.
        while (!bytes.empty()) {
            const ssize_t written = retrying([&] { return ::write(handle, bytes.data(), bytes.size()); });
            if (written < 0) return lastError();
            bytes = bytes.subspan(std::size_t(written));
        }
        return succeeded();
    }

    FileResult sync(Handle handle) override {
        return retrying([&] { return ::fsync(handle); }) < 0 ? lastError() : succeeded();
    }

    FileResult close(Handle handle) override {
        // A close interrupted by a signal has still released the descriptor, so it is not retried.
        return ::close(handle) < 0 && errno != EINTR ? lastError() : succeeded();
    }

    FileResult syncDirectory(const std::string& directory) override {
        const int fd = retrying([&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (fd < 0) return lastError();
        const FileResult result = sync(fd);
        ::close(fd);
        return result;
    }

    FileResult rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) < 0 ? lastError() : succeeded();
    }

    FileResult remove(const std::string& path) override {
        return ::unlink(path.c_str()) < 0 ? lastError() : succeeded();
    }

    FileResult read(const std::string& path, Bytes& bytes, std::size_t maxBytes) override {
        // O_NONBLOCK keeps the open from waiting for a writer on a named pipe, which readOpen then
        // turns down. With O_NOFOLLOW a link fails with ELOOP, reported as not regular.
        const int fd = retrying([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC); });
        if (fd < 0) return errno == ELOOP ? FileResult::notRegular() : lastError();
        const FileResult result = readOpen(fd, bytes, maxBytes);
        ::close(fd);
        return result;
    }

private:
    static FileResult readOpen(int fd, Bytes& bytes, std::size_t maxBytes) {
        struct stat info {};
        // Examines the open descriptor rather than the path, so the file checked is the file read
        // even if the name changes hands meanwhile.
        if (::fstat(fd, &info) < 0) return lastError();
        if (!S_ISREG(info.st_mode)) return FileResult::notRegular();
        // A file of exactly maxBytes is still accepted.
        if (std::uintmax_t(info.st_size) > maxBytes) return FileResult::fromErrno(EFBIG);
        bytes.assign(std::size_t(info.st_size), 0);
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = retrying([&] { return ::read(fd, bytes.data() + filled, bytes.size() - filled); });
            if (got < 0) return lastError();
            if (got == 0) break;  // the file shrank while it was read
            filled += std::size_t(got);
        }
        // If 100 bytes were expected but only 60 arrived, the 40 zeros of padding are cut off.
        // Growth after the size was taken is not read.
        bytes.resize(filled);
        return succeeded();
    }
};

}  // namespace

FileSystem& FileSystem::posix() {
    // Built on the first call and shared by all callers until the program ends.
    static PosixFileSystem system;
    return system;
}

}  // namespace tw

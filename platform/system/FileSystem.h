#pragma once
// The file layer every persistent write goes through. The primitives mirror
// the system calls (create/truncate, write, fsync, close, rename, unlink) so
// a test double can model exactly what a power cut keeps and what it loses;
// the two composite writes at the bottom are built only from them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tw {

// Outcome of one file operation: success, or the system's error number and
// its text (for example "No space left on device").
struct FileResult {
    int code = 0;
    std::string error;

    static FileResult fromErrno(int errorNumber);
    bool ok() const { return code == 0; }
    bool missing() const;  // the file or a directory on its path does not exist
};

class FileSystem {
public:
    using Handle = int;
    using Bytes = std::vector<std::uint8_t>;

    virtual ~FileSystem() = default;

    // Opens `path` for writing, creating it or truncating it to zero length.
    virtual FileResult create(const std::string& path, Handle& handle) = 0;
    virtual FileResult write(Handle handle, std::span<const std::uint8_t> bytes) = 0;
    // Makes everything written through `handle` durable (fsync).
    virtual FileResult sync(Handle handle) = 0;
    virtual FileResult close(Handle handle) = 0;
    // Makes the directory's entries (created, renamed, removed names) durable.
    virtual FileResult syncDirectory(const std::string& directory) = 0;
    // Atomically replaces `to` with `from`.
    virtual FileResult rename(const std::string& from, const std::string& to) = 0;
    virtual FileResult remove(const std::string& path) = 0;
    // Reads the whole file; a file longer than `maxBytes` is refused (EFBIG)
    // before anything is allocated for it.
    virtual FileResult read(const std::string& path, Bytes& bytes, std::size_t maxBytes) = 0;

    // Writes a whole file in place: create/truncate, write, fsync, close, and
    // fsync the directory so a newly created name is durable too. Stops at the
    // first failing step; the handle is closed whatever happens before that.
    FileResult writeFile(const std::string& path, std::span<const std::uint8_t> bytes);
    // Replaces a file so that after a crash it holds either the old or the new
    // content: write `path`.tmp durably, rename it over `path`, fsync the directory.
    FileResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

    // The real file system of this machine (POSIX calls).
    static FileSystem& posix();
};

// The directory part of a path ("." when there is none).
std::string parentDirectory(const std::string& path);

}  // namespace tw

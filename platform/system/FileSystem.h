#pragma once
// The file layer every persistent write goes through. The primitives mirror
// the system calls (lstat, exclusive create, write, fsync, close, rename,
// unlink) so a test double can model exactly what a power cut keeps and what
// it loses; the composite write at the bottom is built only from them.
// Nothing here follows a symbolic link or opens anything but a regular file:
// a link, FIFO or directory planted under a file's name is refused.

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
    // The refusal of a name that is a link, a directory, a FIFO or a device.
    static FileResult notRegular();
    bool ok() const { return code == 0; }
    bool missing() const;  // the file or a directory on its path does not exist
};

// What a name in a directory is, without following a link.
enum class FileKind { Missing, Regular, Other };

class FileSystem {
public:
    using Handle = int;
    using Bytes = std::vector<std::uint8_t>;

    virtual ~FileSystem() = default;

    // What `path` names (lstat): nothing, a regular file, or anything else.
    virtual FileKind kind(const std::string& path) = 0;
    // Creates `path` as a new file open for writing; fails when the name
    // exists in any form, a link included (O_EXCL | O_NOFOLLOW).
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
    // Reads the whole regular file; a link or anything else is refused
    // without waiting on it (a FIFO does not block), and a file longer than
    // `maxBytes` is refused (EFBIG) before anything is allocated for it.
    virtual FileResult read(const std::string& path, Bytes& bytes, std::size_t maxBytes) = 0;

    // Replaces a regular file (or creates it) so that after a crash or a
    // failed write it holds either the old or the new content: a stale
    // `path`.tmp is removed, the new content written to a fresh `path`.tmp
    // and made durable, renamed over `path`, and the directory fsynced. A
    // name that is not a regular file is refused and left alone; the
    // temporary is removed when any step fails.
    FileResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

    // The real file system of this machine (POSIX calls).
    static FileSystem& posix();

private:
    FileResult writeNew(const std::string& path, std::span<const std::uint8_t> bytes);
};

// The directory part of a path ("." when there is none).
std::string parentDirectory(const std::string& path);

}  // namespace tw

/*
 * Forwards file operations to the shared POSIX file system object, except the two flush calls,
 * which do nothing. Finished writes may therefore still sit in the system's cache.
 */
#include "UnsyncedFiles.h"

namespace tw::bench {

FileKind UnsyncedFiles::kind(const std::string& path) { return posix().kind(path); }

FileResult UnsyncedFiles::create(const std::string& path, Handle& handle) { return posix().create(path, handle); }
FileResult UnsyncedFiles::write(Handle handle, std::span<const std::uint8_t> bytes) {
    return posix().write(handle, bytes);
}
// The handle is ignored, so a caller's usual order of create, write, sync and close runs
// unchanged.
FileResult UnsyncedFiles::sync(Handle) { return {}; }
FileResult UnsyncedFiles::close(Handle handle) { return posix().close(handle); }
FileResult UnsyncedFiles::syncDirectory(const std::string&) { return {}; }
FileResult UnsyncedFiles::rename(const std::string& from, const std::string& to) { return posix().rename(from, to); }
FileResult UnsyncedFiles::remove(const std::string& path) { return posix().remove(path); }
FileResult UnsyncedFiles::read(const std::string& path, Bytes& bytes, std::size_t maxBytes) {
    return posix().read(path, bytes, maxBytes);
}

}  // namespace tw::bench

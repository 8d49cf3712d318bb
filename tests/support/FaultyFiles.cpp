/*
 * Books a create under the final file's path, then decides whether to refuse it or forward it to
 * the real file system. The counters go up before the failure checks, so refused attempts count
 * too.
 */
#include "tests/support/FaultyFiles.h"

#include "core/Ssystem.h"

#include <cerrno>

namespace tw {
namespace {

// Files are written through a temporary beside them; it counts as the file.
std::string writtenFile(const std::string& path) {
    const std::string suffix = ".tmp";
    return path.ends_with(suffix) ? path.substr(0, path.size() - suffix.size()) : path;
}

bool isSaveFile(const std::string& path) {
    return path == Ssystem::path(Ssystem::primary) || path == Ssystem::path(Ssystem::backup);
}

}  // namespace

FileResult FaultyFiles::create(const std::string& temporary, Handle& handle) {
    const std::string path = writtenFile(temporary);
    ++writes[path];
    if (isSaveFile(path)) {
        ++saveWrites;
        if (failSaves) return FileResult::fromErrno(ENOSPC);
    }
    // With failNext at 2 two creates fail and the third goes through; an unknown path gets a 0
    // entry and passes.
    if (failNext[path] > 0) {
        --failNext[path];
        return FileResult::fromErrno(ENOSPC);
    }
    return ForwardingFileSystem::create(temporary, handle);
}

}  // namespace tw

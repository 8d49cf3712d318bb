#include "tests/support/FaultyFiles.h"

#include "core/Ssystem.h"

#include <cerrno>

namespace tw {
namespace {

bool isSaveFile(const std::string& path) {
    return path == Ssystem::path(Ssystem::primary) || path == Ssystem::path(Ssystem::backup);
}

}  // namespace

FileResult FaultyFiles::create(const std::string& path, Handle& handle) {
    ++writes[path];
    if (isSaveFile(path)) {
        ++saveWrites;
        if (failSaves) return FileResult::fromErrno(ENOSPC);
    }
    if (failNext[path] > 0) {
        --failNext[path];
        return FileResult::fromErrno(ENOSPC);
    }
    return ForwardingFileSystem::create(path, handle);
}

}  // namespace tw

/*
 * Loads and saves one JSON document, turning failures to open, read, parse or replace the file
 * into a logged warning and an empty or false result. read gets the raw text from readBytes, which
 * reports trouble through its problem argument, and then parses it. write serialises the document
 * and hands the bytes to the file system's replace operation.
 */
#include "services/store/JsonStoreFile.h"

#include "platform/system/FileSystem.h"
#include "platform/system/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {
// Closes the descriptor on each return path of readBytes; a failed open leaves it negative and
// nothing is closed.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

std::optional<nlohmann::json> JsonStoreFile::read() const {
    std::string problem;
    const auto bytes = readBytes(problem);
    if (!bytes) {
        if (!problem.empty()) Log::warning(path_.string() + ": " + problem);
        return std::nullopt;
    }
    // The last argument turns parse exceptions off, so bad input comes back as a discarded value.
    auto document = nlohmann::json::parse(*bytes, nullptr, false);
    if (document.is_discarded()) {
        Log::warning(path_.string() + ": not valid JSON");
        return std::nullopt;
    }
    return document;
}

// O_NOFOLLOW refuses a planted link; O_NONBLOCK keeps a planted FIFO from
// blocking the open, and fstat then refuses anything but a regular file.
std::optional<std::string> JsonStoreFile::readBytes(std::string& problem) const {
    Descriptor file{::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        // A missing file leaves problem empty, which is how read knows to stay silent.
        if (errno != ENOENT) problem = errno == ELOOP ? "is a link, not read" : std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return problem = std::strerror(errno), std::nullopt;
    if (!S_ISREG(info.st_mode)) return problem = "is not a regular file, not read", std::nullopt;
    // A file of exactly 1048576 bytes is still accepted.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return problem = "is too large, not read", std::nullopt;
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    // read may return fewer bytes than asked, so the loop continues until the size from fstat is
    // reached. If the file has shrunk meanwhile, the resize below drops the unread tail.
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return problem = std::strerror(errno), std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

bool JsonStoreFile::write(const nlohmann::json& document) const {
    const std::string text = document.dump(1) + "\n";
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const FileResult result = FileSystem::posix().replaceFile(path_.string(), {data, text.size()});
    if (!result.ok()) Log::warning(path_.string() + ": not written: " + result.error);
    return result.ok();
}

}  // namespace tw

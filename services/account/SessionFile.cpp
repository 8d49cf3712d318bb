/*
 * Keeps one session as a JSON object on disk. load takes the text from readRegularFile and accepts
 * it only if it parses, names this object's server and holds a token and user id. save writes a
 * sibling file through writeAll and renames it over the real one, so a reader sees the old content
 * or the new, not a mix.
 */
#include "services/account/SessionFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

constexpr std::size_t maxBytes = 16 * 1024;

std::optional<std::string> readRegularFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info{};
    std::string text;
    // These checks use the open descriptor, so they describe the very file being read even if the
    // path is replaced meanwhile.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= maxBytes) {
        text.resize(static_cast<std::size_t>(info.st_size));
        // A short read counts as no content, the same as an empty file.
        if (read(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) text.clear();
    }
    close(fd);
    if (text.empty()) return std::nullopt;
    return text;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before save renames the file, or a crash could leave the real
    // name on incomplete content.
    return fsync(fd) == 0;
}

}  // namespace

SessionFile::SessionFile(std::string path, std::string serverIdentity)
    : path_(std::move(path)), server_(std::move(serverIdentity)) {}

std::optional<Session> SessionFile::load() const {
    const std::optional<std::string> text = readRegularFile(path_);
    if (!text) return std::nullopt;
    // With exceptions off, bad JSON gives a discarded value, which is_object then rejects.
    const nlohmann::json kept = nlohmann::json::parse(*text, nullptr, false);
    if (!kept.is_object() || kept.value("server", "") != server_) return std::nullopt;
    Session session{kept.value("token", ""),
                    {kept.value("uid", ""), kept.value("email", ""), kept.value("displayName", "")}};
    if (session.token.empty() || session.user.UserId.empty()) return std::nullopt;
    return session;
}

bool SessionFile::save(const Session& session, std::string& error) const {
    const nlohmann::json kept = {{"server", server_},
                                 {"token", session.token},
                                 {"uid", session.user.UserId},
                                 {"email", session.user.Email},
                                 {"displayName", session.user.DisplayName}};
    const std::string temporary = path_ + ".tmp";
    // A leftover from an interrupted save would make the O_EXCL open fail.
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = temporary + ": " + std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, kept.dump());
    // close may change errno, so the reason for a failed write is kept first.
    const int writeErrno = errno;
    close(fd);
    if (!written || rename(temporary.c_str(), path_.c_str()) != 0) {
        error = path_ + ": " + std::strerror(written ? errno : writeErrno);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

void SessionFile::remove() const { unlink(path_.c_str()); }

}  // namespace tw

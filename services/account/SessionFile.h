#pragma once
// Keeps the signed-in session across runs: one small JSON file in the data
// directory (token, user id, e-mail, display name, and which server issued
// it), readable by its owner only (mode 0600). Written atomically (a new
// file created exclusively, then renamed over the old), never through a
// link; a file that is a link, not a regular file, too large or damaged is
// treated as no session.

#include "services/account/AccountUser.h"

#include <optional>
#include <string>

namespace tw {

struct Session {
    std::string token;
    AccountUser user;
};

class SessionFile {
public:
    static constexpr const char* fileName = "session.json";

    SessionFile(std::string path, std::string serverIdentity);

    // The session kept for this server, if any.
    std::optional<Session> load() const;
    // False (and the reason in `error`) when the file cannot be written.
    bool save(const Session& session, std::string& error) const;
    void remove() const;

private:
    std::string path_;
    std::string server_;
};

}  // namespace tw

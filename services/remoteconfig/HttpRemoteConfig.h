#pragma once
// The remote configuration fetched over HTTP (--config-url URL): a GET on a
// worker thread (HttpTransport, libcurl) with a time-out of fetchTimeoutSeconds, its
// JSON answer delivered on the main loop at the next poll. The last good
// answer is kept in the data directory (remote_config_cache.json) and
// delivered instead when a fetch fails; with no cache a failed fetch gives no
// answer.

#include "services/remoteconfig/RemoteConfig.h"
#include "services/store/JsonStoreFile.h"

#include <filesystem>
#include <future>
#include <string>

namespace tw {

class HttpRemoteConfig : public RemoteConfig {
public:
    static constexpr const char* cacheFileName = "remote_config_cache.json";

    struct Reply {
        bool ok = false;
        std::string body;   // when ok
        std::string error;  // when not
    };

    // `waitAtSettle`: settle() waits for the pending fetch (headless runs).
    HttpRemoteConfig(std::string url, const std::filesystem::path& dataDirectory, bool waitAtSettle);
    ~HttpRemoteConfig() override;

    void fetch() override;
    void poll() override;
    bool pending() const override { return reply_.valid(); }
    void settle() override;

    // One GET, as the worker runs it.
    static Reply get(const std::string& url);

private:
    void take(Reply reply);
    void useCache(const std::string& why);

    std::string url_;
    JsonStoreFile cache_;
    bool waitAtSettle_;
    std::future<Reply> reply_;
};

}  // namespace tw

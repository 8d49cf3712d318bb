/*
 * Fetches the configuration on a background thread and hands it over on the thread that calls
 * poll() or settle(). The future is the only link between the two: valid means a fetch is pending.
 * An answer that passes its checks is cached and delivered; any failure leads to the cached one.
 */
#include "services/remoteconfig/HttpRemoteConfig.h"

#include "services/client/HttpTransport.h"
#include "services/remoteconfig/ConfigAnswer.h"
#include "platform/system/Log.h"

#include <chrono>

namespace tw {

HttpRemoteConfig::HttpRemoteConfig(std::string url, const std::filesystem::path& dataDirectory, bool waitAtSettle)
    : url_(std::move(url)), cache_(dataDirectory / cacheFileName), waitAtSettle_(waitAtSettle) {}

// A fetch still running is waited for (curl's time-out bounds the wait).
HttpRemoteConfig::~HttpRemoteConfig() {
    if (reply_.valid()) reply_.wait();
}

HttpRemoteConfig::Reply HttpRemoteConfig::get(const std::string& url) {
    HttpTransport http(url, std::chrono::seconds(static_cast<long>(fetchTimeoutSeconds)));
    const accounts::ApiResponse reply = http.send({"GET", "", "", ""});
    if (reply.status == 0) {
        // The transport names the address first; the warning names it once.
        const std::string prefix = url + ": ";
        // For the address "u" and the error "u: timed out" only "timed out" is kept; text without
        // the prefix passes unchanged.
        const bool named = reply.body.rfind(prefix, 0) == 0;
        return {false, {}, named ? reply.body.substr(prefix.size()) : reply.body};
    }
    if (reply.status != 200) return {false, {}, "HTTP status " + std::to_string(reply.status)};
    return {true, reply.body, {}};
}

void HttpRemoteConfig::fetch() {
    // One fetch at a time. Overwriting a running std::async future would also block here until its
    // thread ended.
    if (pending()) return;
    // The address is copied into the task, so the worker touches no member of this object.
    reply_ = std::async(std::launch::async, [url = url_] { return get(url); });
}

void HttpRemoteConfig::poll() {
    if (!pending() || reply_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // get() empties the future, so pending() is already false when the subscribers run and a
    // handler may start a new fetch.
    take(reply_.get());
}

void HttpRemoteConfig::settle() {
    if (waitAtSettle_ && pending()) reply_.wait();
    poll();
}

void HttpRemoteConfig::take(Reply reply) {
    if (!reply.ok) return useCache(reply.error);
    // The false argument makes bad JSON come back as a discarded value instead of an exception.
    auto document = nlohmann::json::parse(reply.body, nullptr, false);
    if (document.is_discarded()) return useCache("the answer is not JSON");
    auto values = ConfigAnswer::check(std::move(document), url_);
    if (!values) return useCache("the answer is not a JSON object");
    // Written only after the checks, so a bad answer never replaces the last good one.
    cache_.write(*values);
    answer(std::move(*values));
}

void HttpRemoteConfig::useCache(const std::string& why) {
    Log::warning("Failed to register task with " + url_ + ": " + why);
    auto cached = cache_.read();
    // The cached document goes through the same check as a fresh one, since the file may have
    // changed on disk.
    auto values = cached ? ConfigAnswer::check(std::move(*cached), cache_.path().string()) : std::nullopt;
    if (!values) return;
    Log::info("remote configuration: using the last good answer from " + cache_.path().string());
    answer(std::move(*values));
}

}  // namespace tw

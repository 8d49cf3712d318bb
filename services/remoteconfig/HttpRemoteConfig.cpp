#include "services/remoteconfig/HttpRemoteConfig.h"

#include "services/remoteconfig/ConfigAnswer.h"
#include "platform/system/Log.h"

#include <chrono>
#include <memory>

#include <curl/curl.h>

namespace tw {

namespace {

struct Body {
    std::string text;
    bool tooLong = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto& body = *static_cast<Body*>(target);
    const std::size_t bytes = size * count;
    if (body.text.size() + bytes > HttpRemoteConfig::maxAnswerBytes) {
        body.tooLong = true;
        return 0;  // ends the transfer
    }
    body.text.append(data, bytes);
    return bytes;
}

void initialiseCurlOnce() {
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string url, const std::filesystem::path& dataDirectory, bool waitAtSettle)
    : url_(std::move(url)), cache_(dataDirectory / cacheFileName), waitAtSettle_(waitAtSettle) {
    initialiseCurlOnce();
}

// A fetch still running is waited for (curl's time-out bounds the wait).
HttpRemoteConfig::~HttpRemoteConfig() {
    if (reply_.valid()) reply_.wait();
}

HttpRemoteConfig::Reply HttpRemoteConfig::get(const std::string& url) {
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {false, {}, "curl could not start"};
    Body body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(fetchTimeoutSeconds * 1000));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl.get());
    if (body.tooLong) return {false, {}, "the answer is longer than " + std::to_string(maxAnswerBytes) + " bytes"};
    if (code != CURLE_OK) return {false, {}, curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) return {false, {}, "HTTP status " + std::to_string(status)};
    return {true, std::move(body.text), {}};
}

void HttpRemoteConfig::fetch() {
    if (pending()) return;
    reply_ = std::async(std::launch::async, [url = url_] { return get(url); });
}

void HttpRemoteConfig::poll() {
    if (!pending() || reply_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    take(reply_.get());
}

void HttpRemoteConfig::settle() {
    if (waitAtSettle_ && pending()) reply_.wait();
    poll();
}

void HttpRemoteConfig::take(Reply reply) {
    if (!reply.ok) return useCache(reply.error);
    auto document = nlohmann::json::parse(reply.body, nullptr, false);
    if (document.is_discarded()) return useCache("the answer is not JSON");
    auto values = ConfigAnswer::check(std::move(document), url_);
    if (!values) return useCache("the answer is not a JSON object");
    cache_.write(*values);
    answer(std::move(*values));
}

void HttpRemoteConfig::useCache(const std::string& why) {
    Log::warning("Failed to register task with " + url_ + ": " + why);
    auto cached = cache_.read();
    auto values = cached ? ConfigAnswer::check(std::move(*cached), cache_.path().string()) : std::nullopt;
    if (!values) return;
    Log::info("remote configuration: using the last good answer from " + cache_.path().string());
    answer(std::move(*values));
}

}  // namespace tw

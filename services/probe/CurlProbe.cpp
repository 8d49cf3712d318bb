#include "services/probe/CurlProbe.h"

#include <curl/curl.h>

namespace tw {
namespace {

std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// libcurl's process-wide set-up, done once before the first handle.
void initialiseCurlOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

}  // namespace

CurlProbe::CurlProbe(std::chrono::milliseconds timeout) : timeout_(timeout) {
    initialiseCurlOnce();
    worker_ = std::thread([this] { work(); });
}

CurlProbe::~CurlProbe() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    for (auto& check : queue_) check->finish(true, "The connectivity check was not sent");
}

std::shared_ptr<ProbeCheck> CurlProbe::send(const std::string& url) {
    auto check = std::make_shared<ProbeCheck>(url);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(check);
    }
    wake_.notify_one();
    return check;
}

void CurlProbe::work() {
    for (;;) {
        std::shared_ptr<ProbeCheck> check;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            check = std::move(queue_.front());
            queue_.pop_front();
        }
        get(*check);
    }
}

void CurlProbe::get(ProbeCheck& check) const {
    CURL* curl = curl_easy_init();
    if (!curl) {
        check.finish(true, "libcurl could not start a request");
        return;
    }
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, check.url().c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (result == CURLE_OK) check.finish(false, "");
    else check.finish(true, error[0] ? error : curl_easy_strerror(result));
}

}  // namespace tw

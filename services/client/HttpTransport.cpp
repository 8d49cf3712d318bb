/*
 * Sends each request on a curl handle of its own and turns the result into an ApiResponse: the
 * server's status and body when the transfer completes, or status 0 with a reason when it doesn't.
 * The body gathers in a local Reply that collect fills while curl_easy_perform runs.
 */
#include "services/client/HttpTransport.h"

#include <curl/curl.h>

#include <memory>

namespace tw {

namespace {

struct Reply {
    std::string body;
    bool tooLarge = false;
};

// curl calls this for each piece of the body, and a return value below the offered size makes it
// abort the transfer. With 1,000,000 bytes held and 60,000 arriving, the sum passes 1,048,576, so
// the piece is dropped and tooLarge records why.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto& reply = *static_cast<Reply*>(target);
    if (reply.body.size() + size * count > HttpTransport::maxReplyBytes) {
        reply.tooLarge = true;
        return 0;
    }
    reply.body.append(data, size * count);
    return size * count;
}

void initCurlOnce() {
    // A local static is initialized once even if several threads arrive together, so transports
    // share one global set-up.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)ready;
}

}  // namespace

HttpTransport::HttpTransport(std::string baseUrl, std::chrono::milliseconds timeout)
    : baseUrl_(std::move(baseUrl)), timeoutMs_(static_cast<long>(timeout.count())) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
    initCurlOnce();
}

accounts::ApiResponse HttpTransport::send(const accounts::ApiRequest& request) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return {0, "cannot start an HTTP request"};
    const std::string url = baseUrl_ + request.path;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    const std::string authorization = "Authorization: " + request.authorization;
    if (!request.authorization.empty()) headers = curl_slist_append(headers, authorization.c_str());
    Reply reply;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which don't suit a process with several
    // threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
    if (!request.body.empty()) {
        // curl keeps only the pointer, so the request must outlive the perform call. Setting the
        // size spares curl from looking for a terminating zero.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    const CURLcode result = curl_easy_perform(curl.get());
    curl_slist_free_all(headers);
    // Tested before the curl result, because the abort from collect would otherwise be reported as
    // a plain write error.
    if (reply.tooLarge) return {0, baseUrl_ + ": the answer is too large"};
    if (result != CURLE_OK) return {0, baseUrl_ + ": " + (error[0] ? error : curl_easy_strerror(result))};
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), reply.body};
}

}  // namespace tw

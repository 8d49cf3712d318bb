#pragma once
// ApiTransport to a tartwall-server through libcurl: every call gives up after
// `timeout` (connecting included), so a down or slow server costs a
// message, never a hang. HTTPS certificates are verified.

#include "services/client/ApiTransport.h"

#include <chrono>

namespace tw {

class HttpTransport : public ApiTransport {
public:
    static constexpr std::chrono::milliseconds defaultTimeout = std::chrono::seconds(10);
    static constexpr std::size_t maxReplyBytes = 1 << 20;

    explicit HttpTransport(std::string baseUrl, std::chrono::milliseconds timeout = defaultTimeout);

    accounts::ApiResponse send(const accounts::ApiRequest& request) override;
    std::string identity() const override { return baseUrl_; }

private:
    std::string baseUrl_;
    long timeoutMs_;
};

}  // namespace tw

#pragma once
// ApiTransport to a tartwall-server through libcurl: every call gives up after
// `timeoutSeconds` (connecting included), so a down or slow server costs a
// message, never a hang. HTTPS certificates are verified.

#include "services/client/ApiTransport.h"

namespace tw {

class HttpTransport : public ApiTransport {
public:
    static constexpr long defaultTimeoutSeconds = 10;
    static constexpr std::size_t maxReplyBytes = 1 << 20;

    explicit HttpTransport(std::string baseUrl, long timeoutSeconds = defaultTimeoutSeconds);

    accounts::ApiResponse send(const accounts::ApiRequest& request) override;
    std::string identity() const override { return baseUrl_; }

private:
    std::string baseUrl_;
    long timeoutSeconds_;
};

}  // namespace tw

#pragma once
// How the game's services reach the account API: over HTTP to a
// tartwall-server, or in process on an embedded store. `send` runs on the
// service worker thread and may take long (a password hash, a slow network).
// A transport failure is an answer with status 0 and the reason in `body`.

#include "server/accounts/ApiRequest.h"
#include "server/accounts/ApiResponse.h"

#include <string>

namespace tw {

class ApiTransport {
public:
    virtual ~ApiTransport() = default;
    virtual accounts::ApiResponse send(const accounts::ApiRequest& request) = 0;
    // Names the far end for the session file ("http://host:8420", "embedded:/path").
    virtual std::string identity() const = 0;
};

}  // namespace tw

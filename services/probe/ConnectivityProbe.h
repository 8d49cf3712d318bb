#pragma once
// The device's internet connection, checked by a plain GET to an address.
// Implementations: CurlProbe (the real network, on a worker thread) and
// ScriptedProbe (online, offline or failing after a number of checks, for
// tests and headless runs). Connectivity::current() is the one in use.

#include "services/probe/ProbeCheck.h"

#include <memory>
#include <string>

namespace tw {

class ConnectivityProbe {
public:
    virtual ~ConnectivityProbe() = default;
    // Starts a check of `url`; the returned check is finished later.
    virtual std::shared_ptr<ProbeCheck> send(const std::string& url) = 0;
};

}  // namespace tw

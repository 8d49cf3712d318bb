#pragma once
// The connectivity probe the game uses. The program chooses it at start (the
// real network in a window, a scripted answer in headless runs, or what the
// command line names); without a choice the probe answers "online", so a test
// or tool that sets nothing never touches the network.

#include "services/probe/ConnectivityProbe.h"

#include <memory>

namespace tw {

class Connectivity {
public:
    static ConnectivityProbe& current();
    static void use(std::unique_ptr<ConnectivityProbe> probe);
    // Back to the scripted "online" probe.
    static void reset();
};

}  // namespace tw

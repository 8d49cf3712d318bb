/*
 * Owns the single probe in use, creating the default on first request.
 */
#include "services/probe/Connectivity.h"

#include "services/probe/ScriptedProbe.h"

namespace tw {
namespace {

std::unique_ptr<ConnectivityProbe>& slot() {
    static std::unique_ptr<ConnectivityProbe> probe;
    return probe;
}

}  // namespace

ConnectivityProbe& Connectivity::current() {
    if (!slot()) reset();
    return *slot();
}

// Destroys the previous probe, so references obtained from current() end here. After a null probe,
// current() builds the default again.
void Connectivity::use(std::unique_ptr<ConnectivityProbe> probe) { slot() = std::move(probe); }

void Connectivity::reset() { slot() = std::make_unique<ScriptedProbe>(ScriptedProbe::online()); }

}  // namespace tw

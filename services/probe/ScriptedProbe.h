#pragma once
// A connectivity probe that answers from a script instead of the network:
// always online, always offline, or online for the first N checks and offline
// from then on. Every check is answered at once (the waiting routine sees it
// on its next pass). Used by tests and headless runs, which have no network.

#include "services/probe/ConnectivityProbe.h"

#include <optional>
#include <string>

namespace tw {

class ScriptedProbe : public ConnectivityProbe {
public:
    // nullopt: never fails; 0: always fails; N: checks after the Nth fail.
    explicit ScriptedProbe(std::optional<int> failAfter = std::nullopt) : failAfter_(failAfter) {}

    static ScriptedProbe online() { return ScriptedProbe(); }
    static ScriptedProbe offline() { return ScriptedProbe(0); }

    // "online", "offline" or "fail-after:N"; nullopt for anything else.
    static std::optional<ScriptedProbe> parse(const std::string& mode);

    std::shared_ptr<ProbeCheck> send(const std::string& url) override;
    int checksSent() const { return sent_; }

    static constexpr const char* offlineError = "Cannot resolve destination host";

private:
    std::optional<int> failAfter_;
    int sent_ = 0;
};

}  // namespace tw

#pragma once
// The rewarded-video ad service as the game uses it. An ad network's SDK
// plugs in by implementing this interface and installing itself at program
// start; until then the built-in provider (our own full-window ad screen)
// serves. Notices reach the registered listeners on the main loop.

#include "services/ads/AdListener.h"

#include <memory>
#include <string>
#include <vector>

namespace tw {

class AdProvider {
public:
    // The ad service's game ids, one per app store; the ad controllers use the
    // Android store's.
    static inline std::string androidGameId = "4211530";
    static inline std::string appleGameId = "4211531";

    virtual ~AdProvider() = default;

    // Starts (or repeats) the service's set-up for `gameId`; loading of the
    // placements may follow in the background.
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    // Asks for one placement to be fetched; it is ready once fetched.
    virtual void load(const std::string& placementId) = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    // Plays a placement; the result arrives as a finish notice.
    virtual void show(const std::string& placementId) = 0;

    void addListener(AdListener& listener);
    void removeListener(AdListener& listener);

    // The provider in use: the installed one, else the built-in one.
    static AdProvider& current();
    static void install(std::unique_ptr<AdProvider> provider);

protected:
    // Notices to every listener; the list may change while it is notified.
    void notifyReady(const std::string& placementId);
    void notifyError(AdError kind, const std::string& message);
    void notifyStarted(const std::string& placementId);
    void notifyFinished(const std::string& placementId, ShowResult result);

private:
    template <class Notice>
    void notify(const Notice& notice);

    std::vector<AdListener*> listeners_;
};

}  // namespace tw

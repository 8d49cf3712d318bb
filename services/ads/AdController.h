#pragma once
// What the four ad controllers share. Each owns one rewarded placement: when
// created it initialises the ad service with its game id and starts its
// readiness loop (adRefresh); from its first frame it listens to the service
// until it is destroyed. Every controller can play the interstitial "video"
// (PlayAd). A finish notice is acted on only for the controller's own
// placement and only when this controller showed it and no result has come
// for that view yet (a pending-show token): a repeated or stale notice
// grants nothing.

#include "services/ads/AdListener.h"
#include "services/ads/AdProvider.h"
#include "platform/object/Behaviour.h"
#include "platform/time/Routine.h"

#include <string>

namespace tw {

class AdController : public Behaviour, public AdListener {
public:
    static constexpr float refreshSeconds = 0.44f;
    static constexpr const char* interstitialPlacement = "video";

    std::string gameID = AdProvider::androidGameId;

    ~AdController() override { stopListening(); }

    void Awake();
    void Start();
    void OnDestroy() { stopListening(); }

    void PlayAd();
    Routine adRefresh();

    const std::string& placement() const { return placement_; }
    bool showPending() const { return showPending_; }

    void onAdReady(const std::string&) override {}
    void onAdError(AdError kind, const std::string& message) override;
    void onAdStarted(const std::string& placementId) override;
    void onAdFinished(const std::string& placementId, ShowResult result) override;

protected:
    explicit AdController(std::string placement) : placement_(std::move(placement)) {}
    AdController(const AdController& other) : Behaviour(other), AdListener(other), gameID(other.gameID),
                                              placement_(other.placement_) {}

    bool placementReady() const;
    // Shows the controller's placement and holds the token for its result.
    void showPlacement();
    // A result for a view this controller showed.
    virtual void viewEnded(ShowResult result) = 0;
    // The service's error and start notices; by default nothing happens.
    virtual void serviceError(const std::string&) {}
    virtual void viewStarted() {}
    // The error notice of the first three controllers: a warning, then a local save.
    static void logAdsError(const std::string& message);

private:
    void stopListening();

    std::string placement_;
    bool showPending_ = false;
    bool listening_ = false;
};

}  // namespace tw

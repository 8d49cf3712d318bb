#pragma once
// The ad provider that needs no network: every placement is ready once the
// provider is initialised with a game id, and showing one opens our own
// full-window ad screen (AdScreen). A script (AdScript) can make placements
// unavailable or answer a view at once with a fixed result.

#include "services/ads/AdProvider.h"
#include "services/ads/AdScript.h"
#include "services/ads/AdScreen.h"
#include "platform/object/Ref.h"

#include <memory>
#include <set>
#include <string>

namespace tw {

class BuiltInAdProvider : public AdProvider {
public:
    // Every placement the game shows.
    static constexpr std::array<std::string_view, 5> placements = {"rewardedVideo", "skipAd", "RestoreAd",
                                                                   "boostAd", "video"};

    BuiltInAdProvider() = default;
    explicit BuiltInAdProvider(AdScript script) : script_(std::move(script)) {}
    BuiltInAdProvider(const BuiltInAdProvider&) = delete;
    BuiltInAdProvider& operator=(const BuiltInAdProvider&) = delete;

    void initialize(const std::string& gameId, bool testMode) override;
    void load(const std::string& placementId) override;
    bool isReady(const std::string& placementId) const override;
    void show(const std::string& placementId) override;

    const std::string& gameId() const { return gameId_; }
    bool showing() const { return static_cast<bool>(screen_); }

private:
    void fail(const std::string& placementId, AdError kind, const std::string& message);
    void ended(const std::string& placementId, ShowResult result);

    AdScript script_;
    std::string gameId_;
    std::set<std::string, std::less<>> loaded_;
    Ref<AdScreen> screen_;
    // The screen's notices reach this provider only while it lives.
    std::shared_ptr<BuiltInAdProvider*> self_ = std::make_shared<BuiltInAdProvider*>(this);
};

}  // namespace tw

#pragma once
// What an ad provider tells the game: a placement became ready, an error
// occurred, a view started, a view ended with its result. Every registered
// listener hears every notice, whatever placement it is about.

#include "services/ads/ShowResult.h"

#include <string>

namespace tw {

class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void onAdReady(const std::string& placementId) = 0;
    virtual void onAdError(AdError kind, const std::string& message) = 0;
    virtual void onAdStarted(const std::string& placementId) = 0;
    virtual void onAdFinished(const std::string& placementId, ShowResult result) = 0;
};

}  // namespace tw

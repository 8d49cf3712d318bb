#pragma once
// What the account controller needs of the restore-ad controller: play the
// "RestoreAd" placement; a finished view comes back through
// Auth::startDRestor. The ad controller on the `CM2` object implements it.

namespace tw {

class RestoreAdPlayer {
public:
    virtual ~RestoreAdPlayer() = default;
    virtual void PlayRewardedAd_() = 0;
};

}  // namespace tw

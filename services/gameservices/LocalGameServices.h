#pragma once
// The game services of one machine: signing in answers as scripted (success
// unless told to fail, --sign-in fail), the signed-in state and the reported
// achievements are kept in the local game-services file, and the
// achievements screen is a log line listing what was reported.

#include "services/gameservices/GameServicesPlatform.h"

#include <filesystem>

namespace tw {

class LocalGameServices : public GameServicesPlatform {
public:
    explicit LocalGameServices(std::filesystem::path directory, bool signInSucceeds = true)
        : directory_(std::move(directory)), signInSucceeds_(signInSucceeds) {}

    void initialize(const GameServicesConfiguration& configuration) override;
    void setDebugLog(bool on) override { debugLog_ = on; }
    GameServicesPlatform& activate() override;
    void authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> done) override;
    void authenticateLocalUser(std::function<void(bool)> done) override;
    bool isSignedIn() const override;
    void reportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
    void showAchievementsUI() override;

    bool initialized() const { return initialized_; }

private:
    bool signIn();

    std::filesystem::path directory_;
    bool signInSucceeds_;
    bool initialized_ = false;
    bool debugLog_ = false;
};

}  // namespace tw

/*
 * Plays the platform from a file: state is loaded anew whenever it is needed and saved right after
 * a change, so no copy is held between calls. Both ways of signing in go through signIn, and
 * callbacks run before the call returns.
 */
#include "services/gameservices/LocalGameServices.h"

#include "services/gameservices/GameServicesFile.h"
#include "platform/system/Log.h"

namespace tw {

void LocalGameServices::initialize(const GameServicesConfiguration&) { initialized_ = true; }

GameServicesPlatform& LocalGameServices::activate() { return *this; }

void LocalGameServices::authenticate(SignInInteractivity, std::function<void(SignInStatus)> done) {
    const bool ok = signIn();
    if (done) done(ok ? SignInStatus::Success : SignInStatus::Canceled);
}

void LocalGameServices::authenticateLocalUser(std::function<void(bool)> done) {
    const bool ok = signIn();
    if (done) done(ok);
}

// A failed sign-in signs the user out, as a refused platform prompt does.
bool LocalGameServices::signIn() {
    GameServicesFile state = GameServicesFile::load(directory_);
    // Needs initialize() first: with signInSucceeds_ true but initialized_ still false, the stored
    // state becomes signed out.
    state.signedIn = initialized_ && signInSucceeds_;
    state.save();
    if (debugLog_) Log::info(std::string("game services: sign-in ") + (state.signedIn ? "succeeded" : "failed"));
    return state.signedIn;
}

bool LocalGameServices::isSignedIn() const { return GameServicesFile::load(directory_).signedIn; }

void LocalGameServices::reportProgress(const std::string& achievementId, double percent,
                                       std::function<void(bool)> done) {
    GameServicesFile state = GameServicesFile::load(directory_);
    bool ok = state.signedIn && !achievementId.empty();
    // Partial progress isn't stored, yet a signed-in user with a non-empty id gets true for it: 50
    // leaves the file alone, while 100 adds the id and the answer then depends on the save.
    // Reporting an id again changes nothing in the set.
    if (ok && percent >= 100) {
        state.reported.insert(achievementId);
        ok = state.save();
    }
    if (done) done(ok);
}

void LocalGameServices::showAchievementsUI() {
    const GameServicesFile state = GameServicesFile::load(directory_);
    std::string line = "game services: achievements completed:";
    // Lists the ids in sorted order, whether or not the user is signed in.
    for (const auto& id : state.reported) line += " " + id;
    if (state.reported.empty()) line += " none";
    Log::info(line);
}

}  // namespace tw

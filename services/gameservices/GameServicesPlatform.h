#pragma once
// The phone platform's game services as the game uses them: set-up and
// activation, the two ways of signing in, whether the local user is signed
// in, reporting an achievement's progress by the platform's id, and the
// platform's own achievements screen. A real platform plugs in by
// implementing this and installing itself at program start; the embedded
// default keeps everything in a file of the data directory
// (LocalGameServices).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

enum class SignInStatus { Success, Canceled, NetworkError, InternalError, NotAuthenticated };
constexpr auto enumNames(SignInStatus) {
    return std::array<std::string_view, 5>{"Success", "Canceled", "NetworkError", "InternalError",
                                           "NotAuthenticated"};
}

enum class SignInInteractivity { CanPromptOnce, NoPrompt };

struct GameServicesConfiguration {
    bool requestServerAuthCode = false;
};

class GameServicesPlatform {
public:
    virtual ~GameServicesPlatform() = default;

    virtual void initialize(const GameServicesConfiguration& configuration) = 0;
    virtual void setDebugLog(bool on) = 0;
    // Makes this the active platform and returns its handle.
    virtual GameServicesPlatform& activate() = 0;
    // Sign-in through the platform (answers with a status) or through the
    // local user (answers true or false). Answers may come at once.
    virtual void authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> done) = 0;
    virtual void authenticateLocalUser(std::function<void(bool)> done) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void reportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
    virtual void showAchievementsUI() = 0;

    // The platform in use: the installed one, else the local one.
    static GameServicesPlatform& current();
    static void install(std::unique_ptr<GameServicesPlatform> platform);
};

}  // namespace tw

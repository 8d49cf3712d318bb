#pragma once
// The local game-services file in the data directory (game_services.json):
// whether the local user is signed in, the achievement ids reported as
// completed, and the positions of achievement rewards already claimed whose
// claim the save record has no flag for. Kept apart from the preferences,
// which a progress reset wipes, so a claimed reward stays claimed.
//
// { "signedIn": true, "reported": ["ach_gambit"], "claimed": [5, 12] }

#include "services/store/JsonStoreFile.h"

#include <filesystem>
#include <set>
#include <string>

namespace tw {

class GameServicesFile {
public:
    static constexpr const char* fileName = "game_services.json";

    bool signedIn = false;
    std::set<std::string> reported;
    std::set<int> claimed;

    // The file of `directory`, read now; a missing file is an empty state and
    // an unusable one is logged (naming the file and the field) and ignored.
    static GameServicesFile load(const std::filesystem::path& directory);
    bool save() const;

private:
    explicit GameServicesFile(std::filesystem::path path) : file_(std::move(path)) {}
    void take(const nlohmann::json& document);

    JsonStoreFile file_;
};

}  // namespace tw

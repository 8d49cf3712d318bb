/*
 * Reads the game-services state from JSON field by field and writes the three fields back
 * together. load starts from the defaults and take fills in only what has the right type, so a bad
 * value doesn't cost the others.
 */
#include "services/gameservices/GameServicesFile.h"

#include "platform/system/Log.h"

namespace tw {

GameServicesFile GameServicesFile::load(const std::filesystem::path& directory) {
    GameServicesFile state(directory / fileName);
    if (const auto document = state.file_.read()) state.take(*document);
    return state;
}

void GameServicesFile::take(const nlohmann::json& document) {
    const auto bad = [this](const char* field) {
        Log::warning(file_.path().string() + ": field \"" + field + "\" has the wrong type, ignored");
    };
    if (!document.is_object()) return Log::warning(file_.path().string() + ": not a JSON object, ignored");
    if (const auto it = document.find("signedIn"); it != document.end()) {
        if (it->is_boolean()) signedIn = it->get<bool>();
        else bad("signedIn");
    }
    // Entries are checked one by one: ["ach_gambit", 7] keeps the id and logs a warning for the 7.
    if (const auto it = document.find("reported"); it != document.end()) {
        if (!it->is_array()) bad("reported");
        else
            for (const auto& id : *it)
                if (id.is_string()) reported.insert(id.get<std::string>());
                else bad("reported");
    }
    // [5, 12.0, 5] warns about 12.0, which parses as a float, and the set keeps 5 once.
    if (const auto it = document.find("claimed"); it != document.end()) {
        if (!it->is_array()) bad("claimed");
        else
            for (const auto& position : *it)
                if (position.is_number_integer()) claimed.insert(position.get<int>());
                else bad("claimed");
    }
}

bool GameServicesFile::save() const {
    // Pairs that start with a string make the JSON library build an object; the sets become arrays
    // in ascending order.
    return file_.write({{"signedIn", signedIn}, {"reported", reported}, {"claimed", claimed}});
}

}  // namespace tw

#pragma once
// The player's cloud copy: the key table of the account's node
// ("users/<uid>/<key>") and its two directions. A save is one object of every
// key (one atomic multi-key write); a restore reads the full set (every key)
// or the reduced set (the keys older copies have), checks every value's type
// and range first and assigns only when all of the set are good, so a bad
// copy never half-changes the player state.

#include <nlohmann/json.hpp>
#include <string>

namespace tw {

class CloudSaveRecord {
public:
    static constexpr int maxTapUpgrades = 2;

    // Every key of the table from the player state, "username" = `playerName`.
    static nlohmann::json fromPlayerState(const std::string& playerName);
    // Assigns the full set (or only the reduced set) from `node`; false, and
    // nothing assigned, when a key of the set is missing, of another type or
    // out of range.
    static bool restore(const nlohmann::json& node, bool fullSet);
};

}  // namespace tw

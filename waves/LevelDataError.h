#pragma once
// A problem in a level's configured data found when the scene loads (an index
// outside a list, an empty list, arrays shorter than they must be).
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"

namespace tw {

struct LevelDataError {
    std::string field;    // e.g. "waveParam[2].spawnPointEntry"
    std::string message;  // what is wrong with it

    // Logs each error as "SCENE: object 'O': behaviour 'B': field 'F': message".
    static void report(const Behaviour& where, const std::vector<LevelDataError>& errors);
};

}  // namespace tw

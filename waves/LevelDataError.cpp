#include "waves/LevelDataError.h"

#include "platform/BehaviourType.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace tw {

void LevelDataError::report(const Behaviour& where, const std::vector<LevelDataError>& errors) {
    if (errors.empty()) return;
    const std::string place = SceneManager::GetActiveScene().name + ": object '" + where.gameObject().name() +
                              "': behaviour '" + where.behaviourType().name() + "'";
    for (const LevelDataError& e : errors) Log::error(place + ": field '" + e.field + "': " + e.message);
}

}  // namespace tw

/*
 * Turns a list of field problems into log lines that share one prefix naming the scene, object and
 * behaviour.
 */
#include "waves/LevelDataError.h"

#include "platform/object/BehaviourType.h"
#include "platform/system/Log.h"
#include "platform/scene/SceneManager.h"

namespace tw {

void LevelDataError::report(const Behaviour& where, const std::vector<FieldProblem>& errors) {
    if (errors.empty()) return;
    // A behaviour may be created while no scene manager exists, so the scene name has a fallback.
    const SceneManager* scenes = SceneManager::currentOrNull();
    const std::string scene = scenes ? scenes->activeScene().name : "(no scene)";
    const std::string place = scene + ": object '" + where.gameObject().name() +
                              "': behaviour '" + where.behaviourType().name() + "'";
    for (const FieldProblem& e : errors) Log::error(place + ": field '" + e.field + "': " + e.message);
}

}  // namespace tw

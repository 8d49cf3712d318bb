// The one list of the game's behaviour types: the name a scene file uses and
// the class it makes. Add a line here for every new game behaviour:
//     registry.add<Gmanager>("Gmanager");
#include "app/BehaviourTypes.h"

#include "core/Updater.h"

namespace tw {

void registerGameTypes(BehaviourRegistry& registry) {
    // Player state and local save.
    registry.add<Updater>("Updater");
}

void registerAllTypes(BehaviourRegistry& registry) {
    registerEngineTypes(registry);
    registerGameTypes(registry);
}

}  // namespace tw

// The one list of the game's behaviour types: the name a scene file uses and
// the class it makes. Add a line here for every new game behaviour:
//     registry.add<Gmanager>("Gmanager");
#include "app/BehaviourTypes.h"

namespace tw {

void registerGameTypes(BehaviourRegistry&) {}

void registerAllTypes(BehaviourRegistry& registry) {
    registerEngineTypes(registry);
    registerGameTypes(registry);
}

}  // namespace tw

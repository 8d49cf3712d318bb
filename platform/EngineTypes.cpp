// The engine's own behaviour types as scene files name them.
#include "platform/BehaviourRegistry.h"

namespace tw {

void registerEngineTypes(BehaviourRegistry&) {}

}  // namespace tw

#include "level/resetAll.h"

#include "core/Ssystem.h"

namespace tw {

// Every key the game stores: the save marker, the range colour and the
// quality level.
void resetAll::Start() {
    Preferences* preferences = Ssystem::preferences();
    if (!preferences) return;
    for (const char* key : keys) preferences->deleteKey(key);
}

}  // namespace tw

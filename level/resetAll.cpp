#include "level/resetAll.h"

#include "core/Ssystem.h"

namespace tw {

// Clears the whole preferences store, the save marker "stat" included; the
// save files stay as they are.
void resetAll::Start() {
    if (Preferences* preferences = Ssystem::preferences()) preferences->deleteAll();
}

}  // namespace tw

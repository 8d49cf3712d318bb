#include "menus/startG.h"

#include "level/Gmanager.h"
#include "platform/system/Log.h"

namespace tw {

void startG::Awake() {
    Log::info("Calling lvS");
    if (!levS) return;
    // A routine runs only once started: this one is made and dropped unstarted.
    Routine prepared = levS->IEloadTut(Gmanager::MainMenuName);
}

}  // namespace tw

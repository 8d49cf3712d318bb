#pragma once
// Leaving the co-op level's window ends the level as lost: the application
// being paused (on the desktop: the window minimised) or losing focus (the
// window losing keyboard focus) makes the level's multiPlayerSceneManager
// show "Disconnected!" and return to the main menu.

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace tw {

class multiPlayerSceneManager;

class appMultiplayerStatChecker : public Behaviour {
public:
    Ref<multiPlayerSceneManager> MPSM;

    template <class V>
    void fields(V& v) {
        v("MPSM", MPSM);
    }

    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

private:
    void leaveLevel();
};

}  // namespace tw

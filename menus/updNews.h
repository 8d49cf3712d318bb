#pragma once
// The badge on the main menu's news button: hidden for good once the player
// has opened the update news (player_stats::sawupdNews, bound to the news
// button, sets the flag and saves).

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace tw {

class updNews : public Behaviour {
public:
    Ref<GameObject> newUINotification;

    template <class V>
    void fields(V& v) {
        v("newUINotification", newUINotification);
    }

    // Menu start: hides the badge when the news has been seen; otherwise the
    // badge keeps the scene's state.
    void Start();
};

}  // namespace tw

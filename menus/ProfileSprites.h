#pragma once
// The sprites of profile pictures and frames, taken from the player-state
// object's lists. An index the list does not hold (a short list in a scene)
// gives no sprite and a warning instead of a read past the list.

#include "core/player_stats.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"

namespace tw {

class ProfileSprites {
public:
    static Sprite picture(const Ref<player_stats>& ps, int index);
    static Sprite frame(const Ref<player_stats>& ps, int index);
};

}  // namespace tw

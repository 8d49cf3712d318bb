/*
 * Fetches a picture or frame sprite by index. Both public methods go through one helper that
 * receives the list as a pointer to member, so they share its null check, range check and
 * warnings.
 */
#include "menus/ProfileSprites.h"

#include "platform/system/Log.h"

#include <string>
#include <vector>

namespace tw {
namespace {

Sprite at(const Ref<player_stats>& ps, const std::vector<Sprite> player_stats::*list, const char* field, int index) {
    if (!ps) {
        Log::warning(std::string("No player-state object holds ") + field);
        return {};
    }
    const std::vector<Sprite>& sprites = (*ps).*list;
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // 3 sprites, 0 to 2 pass and 3 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) {
        Log::warning("Player-state object '" + ps->gameObject().name() + "': " + field + " has no sprite " +
                     std::to_string(index));
        return {};
    }
    return sprites[static_cast<std::size_t>(index)];
}

}  // namespace

Sprite ProfileSprites::picture(const Ref<player_stats>& ps, int index) {
    return at(ps, &player_stats::AllImgSprites, "AllImgSprites", index);
}

Sprite ProfileSprites::frame(const Ref<player_stats>& ps, int index) {
    return at(ps, &player_stats::AllFrameSprites, "AllFrameSprites", index);
}

}  // namespace tw

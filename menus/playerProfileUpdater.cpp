/*
 * Awake only starts the routine; the saved picture and frame indices are read after the wait, so
 * changes made during it show.
 */
#include "menus/playerProfileUpdater.h"

#include "menus/ProfileSprites.h"
#include "platform/ui/Hud.h"

namespace tw {

void playerProfileUpdater::Awake() { StartCoroutine(showAfterDelay()); }

Routine playerProfileUpdater::showAfterDelay() {
    co_await wait(showDelay);
    hud::setSprite(Img, ProfileSprites::picture(PS, player_stats::currentImgSprite));
    hud::setSprite(Frame, ProfileSprites::frame(PS, player_stats::currentFrameSprite));
}

}  // namespace tw

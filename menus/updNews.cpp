/*
 * Reads the seen flag once, at Start, and never shows the badge itself.
 */
#include "menus/updNews.h"

#include "core/player_stats.h"
#include "platform/ui/Hud.h"

namespace tw {

void updNews::Start() {
    if (player_stats::sawUpdateFeatures_jan) hud::show(newUINotification, false);
}

}  // namespace tw

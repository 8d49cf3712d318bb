/*
 * Reads the flag once, at Start; later changes go unnoticed here.
 */
#include "menus/tutChecker.h"

#include "core/player_stats.h"

namespace tw {

void tutChecker::Start() {
    if (Animator* animator = anim.get()) animator->setEnabled(!player_stats::playedTut);
}

}  // namespace tw

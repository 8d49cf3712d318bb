/*
 * Keeps a reference to the chosen tower; setting it does not show the panel.
 */
#include "towers/nodeUI.h"

#include "platform/ui/Hud.h"
#include "towers/turrete.h"

namespace tw {

void nodeUI::Start() {
    hud::show(sell_UI, false);
}

void nodeUI::setTarget(turrete& t) {
    selectedT = Ref<turrete>(t);
}

}  // namespace tw

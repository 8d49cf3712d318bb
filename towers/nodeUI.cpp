#include "towers/nodeUI.h"

#include "towers/Widgets.h"
#include "towers/turrete.h"

namespace tw {

void nodeUI::Start() {
    setShown(sell_UI, false);
}

void nodeUI::setTarget(turrete& t) {
    selectedT = Ref<turrete>(t);
}

}  // namespace tw

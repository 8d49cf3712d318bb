#pragma once
// Sets the settings panel's controls from the stored values when the menu is
// created, then locks the current season's level buttons beyond progress.

#include "menus/levelSelector.h"
#include "menus/settings.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace tw {

class settingsUpdater : public Behaviour {
public:
    Ref<levelSelector> LS;
    Ref<settings> sets;

    template <class V>
    void fields(V& v) {
        v("LS", LS);
        v("sets", sets);
    }

    void Awake();
};

}  // namespace tw

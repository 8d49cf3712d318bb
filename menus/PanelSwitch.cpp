/*
 * Awake, Show and HideAll all end in showOnly, which sets every panel and tab from one index and
 * records it in shown_.
 */
#include "menus/PanelSwitch.h"

#include "core/GameSound.h"
#include "platform/ui/Hud.h"

namespace tw {

void PanelSwitch::Awake() {
    if (shownAtStart >= 0) showOnly(shownAtStart);
}

void PanelSwitch::Show(int index) {
    // Hiding with -1 or choosing the current panel again plays no sound.
    if (index >= 0 && index != shown_) GameSound::play(GameSound::panelOpen);
    showOnly(index);
}

void PanelSwitch::showOnly(int index) {
    shown_ = index;
    for (std::size_t i = 0; i < panels.size(); ++i) hud::show(panels[i], static_cast<int>(i) == index);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (Image* tab = tabs[i].get()) tab->color = static_cast<int>(i) == index ? activeTabColor : idleTabColor;
    }
}

void PanelSwitch::HideAll() { Show(-1); }

}  // namespace tw

/*
 * Walks through the pages by advancing pageIndex on each press of next. The press after the last
 * page changes no content; it only swaps which button can be used.
 */
#include "menus/TutorialScript.h"

#include "platform/ui/Hud.h"

#include <algorithm>

namespace tw {

void TutorialScript::Start() {
    pageIndex = 0;
    hud::setInteractable(continueB, false);
    // Only the text is set for the first page; its picture and extra objects stay as the scene has
    // them.
    if (!panelItem.empty()) hud::setText(page_Text, panelItem.front().text);
    hud::show(TutorialCanvas, true);
}

void TutorialScript::Nextbutton() {
    pageIndex += 1;
    // With 3 pages, the first two presses show pages 1 and 2, and the third makes pageIndex 3 and
    // ends the paging.
    if (pageIndex < pages()) {
        showPage();
        return;
    }
    hud::setInteractable(nextB, false);
    hud::setInteractable(continueB, true);
}

void TutorialScript::showPage() {
    // Hiding every page's object first removes the one the previous page showed.
    for (int i = 0; i < pages(); ++i) showExtraObject(i, false);
    if (std::find(specialDs.begin(), specialDs.end(), pageIndex) != specialDs.end()) showExtraObject(pageIndex, true);
    const tutorialPanelBluePrint& page = panelItem[static_cast<std::size_t>(pageIndex)];
    hud::setSprite(imgLoc, page.hasImg ? page.img : Timg);
    hud::setText(page_Text, page.text);
}

void TutorialScript::showExtraObject(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(imgs.size())) hud::show(imgs[static_cast<std::size_t>(index)], shown);
}

void TutorialScript::continuee() { hud::show(TutorialCanvas, false); }

}  // namespace tw

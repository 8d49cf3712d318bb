#pragma once
// The tutorial's paged panel: a text and a picture per page, extra objects
// shown on the pages listed in specialDs, a next button that turns the page
// and, after the last page, gives way to the continue button that closes the
// panel. Entries of imgs and specialDs beyond the lists' ends are skipped.

#include "menus/tutorialPanelBluePrint.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace tw {

class TutorialScript : public Behaviour {
public:
    Ref<GameObject> TutorialCanvas;
    Ref<Text> page_Text;
    std::vector<tutorialPanelBluePrint> panelItem;
    std::vector<Ref<GameObject>> imgs;  // by page number
    std::vector<int> specialDs;         // pages that show their entry of imgs
    Ref<Image> imgLoc;
    Sprite Timg;  // the picture of pages without one
    Ref<Button> nextB, continueB;
    int pageIndex = 0;

    template <class V>
    void fields(V& v) {
        v("TutorialCanvas", TutorialCanvas);
        v("page_Text", page_Text);
        v("panelItem", panelItem);
        v("imgs", imgs);
        v("specialDs", specialDs);
        v("imgLoc", imgLoc);
        v("Timg", Timg);
        v("nextB", nextB);
        v("continueB", continueB);
        v("pageIndex", pageIndex);
    }
    template <class M>
    static void methods(M& m) {
        m("Nextbutton", &TutorialScript::Nextbutton);
        m("continuee", &TutorialScript::continuee);
    }

    // First page, continue not yet possible, panel shown.
    void Start();
    void Nextbutton();
    void continuee();

private:
    int pages() const { return static_cast<int>(panelItem.size()); }
    void showPage();
    void showExtraObject(int index, bool shown);
};

}  // namespace tw

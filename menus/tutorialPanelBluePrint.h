#pragma once
// One page of the tutorial: its text and, when hasImg, its own picture.

#include "platform/render/Sprite.h"

#include <string>

namespace tw {

struct tutorialPanelBluePrint {
    bool hasImg = false;
    Sprite img;
    std::string text;

    template <class V>
    void fields(V& v) {
        v("hasImg", hasImg);
        v("img", img);
        v("text", text);
    }
};

}  // namespace tw

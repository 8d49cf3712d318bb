/*
 * Reads and sets the pixel size kept in the current engine's ScreenState, so the answers follow
 * whichever engine is current at the call.
 */
#include "platform/system/Screen.h"

#include "platform/engine/Engine.h"
#include "platform/system/ScreenState.h"

#include <algorithm>

namespace tw {

int Screen::width() { return Engine::current().screen().width; }
int Screen::height() { return Engine::current().screen().height; }

void Screen::setSize(int width, int height) {
    ScreenState& s = Engine::current().screen();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
}

}  // namespace tw

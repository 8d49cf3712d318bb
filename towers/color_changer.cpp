/*
 * Switches a renderer's material between the colour read at start and a fixed selection colour, so
 * Start must run before the first Highlight or the original colour is lost.
 */
#include "towers/color_changer.h"

#include "towers/turrete.h"

namespace tw {

void color_changer::Start() {
    if (Renderer* r = rend.get()) startColor = r->material().color;
    Selected_color = Color(0, 0.5f, 1, 1);
}

void color_changer::Highlight(turrete& tower) {
    tur = Ref<turrete>(tower);
    if (Renderer* r = rend.get()) r->material().color = Selected_color;
}

void color_changer::reset_color(turrete& tower) {
    tur = Ref<turrete>(tower);
    if (Renderer* r = rend.get()) r->material().color = startColor;
}

}  // namespace tw

/*
 * Each colour operation passes its colour and stored name to choose, which recolours the shared
 * material and saves the name.
 */
#include "towers/RangeColorChanger.h"

#include "core/Ssystem.h"

namespace tw {

namespace {
// Saved choices are filed under this key; renaming it would lose them.
constexpr const char* rangeColorKey = "RangeColor";
}  // namespace

void RangeColorChanger::Start() {
    // Overwrites whatever the colour fields held before.
    Default = Color(0, 0.59f, 1, 1);
    Silver = Color(0.63f, 0.63f, 0.63f, 1);
    Green = Color(0.3f, 1, 0.1f, 1);
    Red = Color(1, 0.4f, 0.35f, 1);
}

void RangeColorChanger::DefaultColor() { choose(Default, "blue"); }
void RangeColorChanger::silerColor() { choose(Silver, "silver"); }
void RangeColorChanger::GreenColor() { choose(Green, "green"); }
void RangeColorChanger::RedColor() { choose(Red, "red"); }

// Every range indicator draws with the shared material, so all change at once.
void RangeColorChanger::choose(const Color& color, const std::string& stored) {
    // The two steps are independent: without a renderer the choice is still stored.
    if (Renderer* r = rend.get()) r->sharedMaterial().color = color;
    if (Preferences* preferences = Ssystem::preferences()) preferences->setString(rangeColorKey, stored);
}

}  // namespace tw

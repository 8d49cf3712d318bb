/*
 * Keeps one table of colour choices and moves a choice between it, the shared material and the
 * preferences. Start copies the table into the fields, the colour operations pass a field and its
 * name to choose, and applyStored later finds the row by that name.
 */
#include "towers/RangeColorChanger.h"

#include "core/Ssystem.h"
#include "platform/engine/Engine.h"
#include "platform/render/MaterialLibrary.h"

namespace tw {

// Row order matters: Start reads the rows by position, and row 0 is also the fallback of
// applyStored.
const std::array<RangeColorChanger::Choice, 4>& RangeColorChanger::choices() {
    static const std::array<Choice, 4> all = {{{"blue", Color(0, 0.59f, 1, 1)},
                                               {"silver", Color(0.63f, 0.63f, 0.63f, 1)},
                                               {"green", Color(0.3f, 1, 0.1f, 1)},
                                               {"red", Color(1, 0.4f, 0.35f, 1)}}};
    return all;
}

void RangeColorChanger::Start() {
    Default = choices()[0].color;
    Silver = choices()[1].color;
    Green = choices()[2].color;
    Red = choices()[3].color;
}

void RangeColorChanger::DefaultColor() { choose(Default, "blue"); }
void RangeColorChanger::silerColor() { choose(Silver, "silver"); }
void RangeColorChanger::GreenColor() { choose(Green, "green"); }
void RangeColorChanger::RedColor() { choose(Red, "red"); }

// Every range indicator draws with the shared material, so all change at once.
void RangeColorChanger::choose(const Color& color, const std::string& stored) {
    if (Renderer* r = rend.get()) r->sharedMaterial().color = color;
    // The two halves are independent: with rend unset the choice is still stored, and without
    // preferences the colour still changes.
    if (Preferences* preferences = Ssystem::preferences()) preferences->setString(rangeColorKey, stored);
}

void RangeColorChanger::applyStored() {
    const Preferences* preferences = Ssystem::preferences();
    const std::string stored = preferences ? preferences->getString(rangeColorKey, choices()[0].stored) : choices()[0].stored;
    for (const Choice& choice : choices())
        if (stored == choice.stored) Engine::current().materials().shared(indicatorMaterial).color = choice.color;
}

}  // namespace tw

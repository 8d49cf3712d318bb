#pragma once
// Keyboard shortcuts configured by the scene: Escape (back or pause), Space
// (pause toggle) and 1, 2, 3 (normal, slow and fast speed, say). What a key
// does is wired in the scene, never in the window backend, in two ways:
//
//  - a list of on-screen controls (`escapeButtons`, `spaceButtons`,
//    `key1Buttons`, ...): the key clicks the first of them that a pointer
//    could click now (active, interactable, and on top at its centre, not
//    covered by a panel). Listing the resume button before the pause button
//    makes Space a pause toggle that follows whatever the screen shows;
//  - wired events (`onEscape`, `onSpace`, `onKey1`, `onKey2`, `onKey3`,
//    `onTab`, like a button's onClick): called when none of the key's
//    controls could be clicked (or it lists none);
//  - any other key by name in `keyButtons` (`{"key": "u", "buttons": [...]}`):
//    the same rule as the control lists, so a scene can bind (and later
//    rebind) letters to its controls.
//
//     { "type": "KeyBindings",
//       "fields": { "spaceButtons": ["Canvas/PausePanel/Resume", "Canvas/Hud/Pause"] },
//       "events": { "onKey1": [ { "object": "Wheel", "behaviour": "spinner", "method": "Reverse" } ] } }
//
// Keys typed into a focused input field reach only the field. Every enabled
// KeyBindings in the scene acts on a key.

#include "platform/object/Behaviour.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Selectable;

class KeyBindings : public Behaviour {
public:
    using Controls = std::vector<Ref<Selectable>>;

    struct KeyButtons {
        std::string key;  // a key name of Input ("u", "tab", "f2")
        Controls buttons;

        template <class V>
        void fields(V& v) {
            v("key", key);
            v("buttons", buttons);
        }
    };

    Controls escapeButtons;
    Controls spaceButtons;
    Controls key1Buttons;
    Controls key2Buttons;
    Controls key3Buttons;
    Controls tabButtons;
    std::vector<KeyButtons> keyButtons;

    Event<> onEscape;
    Event<> onSpace;
    Event<> onKey1;
    Event<> onKey2;
    Event<> onKey3;
    Event<> onTab;

    template <class V>
    void fields(V& v) {
        v("escapeButtons", escapeButtons);
        v("spaceButtons", spaceButtons);
        v("key1Buttons", key1Buttons);
        v("key2Buttons", key2Buttons);
        v("key3Buttons", key3Buttons);
        v("tabButtons", tabButtons);
        v("keyButtons", keyButtons);
    }

    void Update();

    // Whether a pointer could click `control` now: it is interactable and
    // the frontmost UI element at the centre of its rectangle belongs to it.
    static bool isClickable(const Selectable& control);

private:
    struct Key {
        std::string_view name;
        Controls KeyBindings::*controls;
        Event<> KeyBindings::*event;
    };
    static const std::array<Key, 6> keys;

    void press(const Key& key);
    // Clicks the first control of `controls` a pointer could click; false when none could.
    static bool clickFirst(const Controls& controls);
};

}  // namespace tw

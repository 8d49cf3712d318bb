/*
 * Turns key presses into clicks on on-screen controls or, for the keys of the fixed table, into
 * wired events. press tries a key's control list first and invokes the event only if nothing was
 * clicked. clickFirst takes list order as priority and leaves the test to isClickable, which picks
 * the UI layout as a pointer would.
 */
#include "platform/input/KeyBindings.h"

#include "platform/object/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiLayout.h"

namespace tw {

// Member pointers tie each name to its list and event, so both key loops stay free of per-key
// code.
const std::array<KeyBindings::Key, 6> KeyBindings::keys{{
    {"escape", &KeyBindings::escapeButtons, &KeyBindings::onEscape},
    {"space", &KeyBindings::spaceButtons, &KeyBindings::onSpace},
    {"1", &KeyBindings::key1Buttons, &KeyBindings::onKey1},
    {"2", &KeyBindings::key2Buttons, &KeyBindings::onKey2},
    {"3", &KeyBindings::key3Buttons, &KeyBindings::onKey3},
    {"tab", &KeyBindings::tabButtons, &KeyBindings::onTab},
}};

void KeyBindings::Update() {
    if (!Input::anyKeyDown()) return;  // the frames without a key, nearly all, cost one look
    for (const Key& key : keys)
        if (Input::GetKeyDown(key.name)) press(key);
    for (const KeyButtons& binding : keyButtons)
        if (Input::GetKeyDown(binding.key)) clickFirst(binding.buttons);
}

void KeyBindings::press(const Key& key) {
    if (!clickFirst(this->*key.controls)) (this->*key.event).Invoke();
}

bool KeyBindings::clickFirst(const Controls& controls) {
    for (const Ref<Selectable>& ref : controls) {
        Selectable* control = ref.get();
        if (control && isClickable(*control)) {
            control->clicked();
            return true;
        }
    }
    return false;
}

bool KeyBindings::isClickable(const Selectable& control) {
    if (!control.IsInteractable()) return false;
    const auto* rect = control.GetComponent<RectTransform>();
    if (!rect) return false;
    // Built anew for each control tested, so a click made earlier in the same Update is taken into
    // account.
    std::vector<UiElement> elements;
    UiLayout::build(elements);
    GameObject* top = UiLayout::pick(elements, rect->screenRect().center());
    return top && top->GetComponentInParent<Selectable>() == &control;
}

}  // namespace tw

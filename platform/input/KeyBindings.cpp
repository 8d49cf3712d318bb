#include "platform/input/KeyBindings.h"

#include "platform/object/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiLayout.h"

namespace tw {

const std::array<KeyBindings::Key, 5> KeyBindings::keys{{
    {"escape", &KeyBindings::escapeButtons, &KeyBindings::onEscape},
    {"space", &KeyBindings::spaceButtons, &KeyBindings::onSpace},
    {"1", &KeyBindings::key1Buttons, &KeyBindings::onKey1},
    {"2", &KeyBindings::key2Buttons, &KeyBindings::onKey2},
    {"3", &KeyBindings::key3Buttons, &KeyBindings::onKey3},
}};

void KeyBindings::Update() {
    for (const Key& key : keys)
        if (Input::GetKeyDown(key.name)) press(key);
}

void KeyBindings::press(const Key& key) {
    for (const Ref<Selectable>& ref : this->*key.controls) {
        Selectable* control = ref.get();
        if (control && isClickable(*control)) {
            control->clicked();
            return;
        }
    }
    (this->*key.event).Invoke();
}

bool KeyBindings::isClickable(const Selectable& control) {
    if (!control.IsInteractable()) return false;
    const auto* rect = control.GetComponent<RectTransform>();
    if (!rect) return false;
    std::vector<UiElement> elements;
    UiLayout::build(elements);
    GameObject* top = UiLayout::pick(elements, rect->screenRect().center());
    return top && top->GetComponentInParent<Selectable>() == &control;
}

}  // namespace tw

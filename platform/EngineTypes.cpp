// The engine's own behaviour types, under the names scene files use.
#include "platform/Animator.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/BehaviourRegistry.h"
#include "platform/BoxCollider.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/KeyBindings.h"
#include "platform/Light.h"
#include "platform/LineRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Slider.h"
#include "platform/SphereCollider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"

namespace tw {

// Ties each behaviour type to the string a scene file uses for it. The string is independent of
// the C++ class name: a class can be renamed freely, but changing its string breaks the scenes
// that use it.
void registerEngineTypes(BehaviourRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<Canvas>("Canvas");
    registry.add<RectTransform>("RectTransform");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    // event() names a widget event that scenes can wire to method calls, and ties it to the member
    // that holds it. The name is again part of the scene format, as in "events.onClick[0]".
    registry.add<Button>("Button").event("onClick", &Button::onClick);
    // Slider, Toggle, Dropdown and InputField share the event name "onValueChanged"; each is bound
    // to its own class's member, so the names do not clash.
    registry.add<Slider>("Slider").event("onValueChanged", &Slider::onValueChanged);
    registry.add<Toggle>("Toggle").event("onValueChanged", &Toggle::onValueChanged);
    registry.add<ToggleGroup>("ToggleGroup");
    registry.add<Dropdown>("Dropdown").event("onValueChanged", &Dropdown::onValueChanged);
    registry.add<InputField>("InputField")
        .event("onValueChanged", &InputField::onValueChanged)
        .event("onEndEdit", &InputField::onEndEdit);
    // Key presses are exposed as events in the same way as widget events, so a scene can wire a
    // key to a method as it would a button click.
    registry.add<KeyBindings>("KeyBindings")
        .event("onEscape", &KeyBindings::onEscape)
        .event("onSpace", &KeyBindings::onSpace)
        .event("onKey1", &KeyBindings::onKey1)
        .event("onKey2", &KeyBindings::onKey2)
        .event("onKey3", &KeyBindings::onKey3);
    registry.add<SphereCollider>("SphereCollider");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<Renderer>("Renderer");
    registry.add<LineRenderer>("LineRenderer");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<Light>("Light");
    registry.add<Animator>("Animator");
    registry.add<AudioSource>("AudioSource");
    registry.add<AudioMixer>("AudioMixer");
}

}  // namespace tw

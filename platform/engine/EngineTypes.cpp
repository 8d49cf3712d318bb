// The engine's own behaviour types, under the names scene files use.
#include "platform/render/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/BehaviourRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/LockedBadge.h"
#include "platform/ui/Slider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace tw {

// Ties each C++ type to the string scene files know it by. The compiler checks the type but not
// the string, so changing a string breaks scene files that still use the old one.
void registerEngineTypes(BehaviourRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<Canvas>("Canvas");
    registry.add<RectTransform>("RectTransform");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    // event() is called on what add() returned, so the event belongs to the type just added. A
    // renamed member fails to compile here; a changed event string does not.
    registry.add<Button>("Button").event("onClick", &Button::onClick);
    // Slider, Toggle, Dropdown and InputField share the event name onValueChanged. Each pairs it
    // with its own member, so the type must be known before the name means anything.
    registry.add<Slider>("Slider").event("onValueChanged", &Slider::onValueChanged);
    registry.add<LockedBadge>("LockedBadge");
    registry.add<Toggle>("Toggle").event("onValueChanged", &Toggle::onValueChanged);
    registry.add<ToggleGroup>("ToggleGroup");
    registry.add<Dropdown>("Dropdown").event("onValueChanged", &Dropdown::onValueChanged);
    // event() can be called again on its own result, which is how one type gets several events.
    registry.add<InputField>("InputField")
        .event("onValueChanged", &InputField::onValueChanged)
        .event("onEndEdit", &InputField::onEndEdit);
    registry.add<KeyBindings>("KeyBindings")
        .event("onEscape", &KeyBindings::onEscape)
        .event("onSpace", &KeyBindings::onSpace)
        .event("onKey1", &KeyBindings::onKey1)
        .event("onKey2", &KeyBindings::onKey2)
        .event("onKey3", &KeyBindings::onKey3)
        .event("onTab", &KeyBindings::onTab);
    // From here on the types register a name only, with no events.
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

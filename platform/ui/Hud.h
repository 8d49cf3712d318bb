#pragma once
// Null-safe writes to the widgets a scene wires up. A scene may leave a widget
// unwired; the flow that writes it (a reward, a save, a panel change) must not
// stop halfway because of it, so these do nothing for an empty reference.

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/object/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace tw::hud {

void show(const Ref<GameObject>& panel, bool shown);
void setText(const Ref<Text>& field, std::string_view text);
void setNumber(const Ref<Text>& field, int value);
void setSprite(const Ref<Image>& image, const Sprite& sprite);
void setAlpha(const Ref<CanvasGroup>& group, float alpha);
void setValue(const Ref<Slider>& slider, float value);
void setInteractable(const Ref<Button>& button, bool interactable);

// `text` with its "{0}" placeholder replaced by `value`.
std::string fill(std::string_view text, int value);

}  // namespace tw::hud

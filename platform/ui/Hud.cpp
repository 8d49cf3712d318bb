/*
 * Resolves each widget reference once and writes only if it yields an object, so an unwired widget
 * is skipped.
 */
#include "platform/ui/Hud.h"

namespace tw::hud {

void show(const Ref<GameObject>& panel, bool shown) {
    if (GameObject* object = panel.get()) object->SetActive(shown);
}

void setText(const Ref<Text>& field, std::string_view text) {
    if (Text* t = field.get()) t->text = std::string(text);
}

void setNumber(const Ref<Text>& field, int value) { setText(field, std::to_string(value)); }

void setSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (Image* i = image.get()) i->sprite = sprite;
}

void setAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* g = group.get()) g->alpha = alpha;
}

void setValue(const Ref<Slider>& slider, float value) {
    // Goes through the slider's setter, unlike the plain field writes above.
    if (Slider* s = slider.get()) s->setValue(value);
}

void setInteractable(const Ref<Button>& button, bool interactable) {
    if (Button* b = button.get()) b->interactable = interactable;
}

std::string fill(std::string_view text, int value) {
    std::string out(text);
    const auto at = out.find("{0}");
    // Only the first placeholder is replaced: "{0}/{0}" with 5 gives "5/{0}". Text without one
    // comes back unchanged.
    if (at != std::string::npos) out.replace(at, 3, std::to_string(value));
    return out;
}

}  // namespace tw::hud

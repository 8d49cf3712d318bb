/*
 * Each write resolves its reference once and does nothing when no object is behind it.
 */
#include "towers/Widgets.h"

namespace tw {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void setText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

}  // namespace tw

#pragma once
// Null-safe writes to configured widgets: a panel or text that a scene leaves
// unset is skipped instead of aborting the operation half way.

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace tw {

void setShown(const Ref<GameObject>& object, bool shown);
void setText(const Ref<Text>& text, const std::string& value);

}  // namespace tw

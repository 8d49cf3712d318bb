/*
 * Answers from the input system's state, keeping none of its own.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"

namespace tw {

bool EventSystem::IsPointerOverGameObject() { return Engine::current().input().isOverUi(); }

}  // namespace tw

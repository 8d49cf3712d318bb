/*
 * Reports whether the pointer is over UI, as the engine's input system sees it.
 */
#include "platform/EventSystem.h"

#include "platform/Engine.h"
#include "platform/InputSystem.h"

namespace tw {

bool EventSystem::IsPointerOverGameObject() { return Engine::current().input().isOverUi(); }

}  // namespace tw

/*
 * Shows a bubble and hides it again through a delayed routine.
 */
#include "ally/ChatBubble.h"

#include "platform/ui/Hud.h"

namespace tw {

void ChatBubble::open(Behaviour& owner, const Ref<GameObject>& bubble, float ttl) {
    hud::show(bubble, true);
    // The old routine is stopped before timer_ is overwritten, because its id is lost afterwards.
    owner.StopCoroutine(timer_);
    timer_ = owner.StartCoroutine(closeAfter(bubble, ttl));
}

Routine ChatBubble::closeAfter(Ref<GameObject> bubble, float ttl) {
    co_await wait(ttl);
    hud::show(bubble, false);
}

}  // namespace tw

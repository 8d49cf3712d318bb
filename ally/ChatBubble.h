#pragma once
// A speech bubble that closes a while after its latest message. Each message
// restarts the one close timer, so an earlier message's timer cannot close a
// newer message early.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace tw {

class ChatBubble {
public:
    // Shows `bubble` and hides it `ttl` seconds later (a routine of `owner`).
    void open(Behaviour& owner, const Ref<GameObject>& bubble, float ttl);

private:
    static Routine closeAfter(Ref<GameObject> bubble, float ttl);
    RoutineId timer_;
};

}  // namespace tw

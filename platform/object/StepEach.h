#pragma once
// The body of a type's FixedUpdateAll: steps every behaviour of the list that
// can run, in order, each by the time step as it stands at its turn. A step
// returns whether it may have run the level's code (a kill, an arrival): that
// code may change the time step (the end of a level puts it back to normal
// speed), so it is read again only then. What a step throws is logged as a
// FixedUpdate's would be, and counts as having run the level's code.
#include "platform/object/BehaviourType.h"
#include "platform/time/Time.h"

#include <span>

namespace tw {

template <class T, class Step>
void stepEach(std::span<Behaviour* const> list, Step&& step) {
    float dt = Time::deltaTime();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b->canRun()) continue;
        bool ranLevelCode = true;
        detail::guarded("FixedUpdate", *b, [&] { ranLevelCode = step(*static_cast<T*>(b), dt); });
        if (ranLevelCode) dt = Time::deltaTime();
    }
}

}  // namespace tw

/*
 * Starts a random clip on creation; without a source or clips it does nothing.
 */
#include "level/mixer.h"

#include "platform/time/Random.h"

namespace tw {

void mixer::Awake() {
    if (!source || clips.empty()) return;
    source->clip = clips[static_cast<std::size_t>(Random::PresentationRange(0, static_cast<int>(clips.size())))];
    source->Play();
}

}  // namespace tw

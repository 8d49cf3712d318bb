/*
 * Derives playback from a flag and a start time, with no update per frame: a non-looping effect
 * ends by the clock while the flag stays set.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/time/Time.h"

namespace tw {

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    startedAt_ = Time::time();
}

float ParticleSystem::time() const { return static_cast<float>(Time::time() - startedAt_.get()); }

bool ParticleSystem::isPlaying() const { return playing_ && (loop || time() < duration); }

}  // namespace tw

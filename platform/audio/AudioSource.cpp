/*
 * Passes a source's settings to the current engine's audio backend, which tracks what is playing;
 * one-shots carry no source id, so Stop does not reach them.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace tw {

namespace {
AudioBackend& backend() { return Engine::current().audio().backend(); }
}  // namespace

std::uint64_t AudioSource::backendId() const {
    // Widened before the shift so no index bits are lost: index 3, generation 2 gives 0x300000002.
    return (std::uint64_t{handle().index} << 32) | handle().generation;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (clip.empty()) return;
    // A muted source is still started, at volume 0.
    backend().play(backendId(), clip, mute ? 0 : volume, loop);
}

void AudioSource::Stop() { backend().stop(backendId()); }

bool AudioSource::isPlaying() const { return backend().isPlaying(backendId()); }

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot.empty()) backend().playOneShot(oneShot, mute ? 0 : volume * volumeScale);
}

void AudioSource::PlayClip(const AudioClip& clip, float volume) {
    if (!clip.empty()) backend().playOneShot(clip, volume);
}

}  // namespace tw

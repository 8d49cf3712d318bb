/*
 * Passes the engine's audio calls on to the player and remembers in voices_ which voice each
 * source started last. An entry stays after its clip has run out, until the source is stopped or
 * played again. One-shots aren't remembered, so they can't be stopped or adjusted through a
 * source.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include "platform/system/Log.h"

namespace tw::sdl {

void SdlAudioBackend::play(std::uint64_t source, const std::string& clip, float volume, bool loop) {
    stop(source);  // a source plays one clip at a time
    Voice voice = player_.play(clip, loop, volume);
    // A clip that couldn't start leaves no entry, so isPlaying() answers false for it.
    if (voice.valid()) voices_[source] = voice;
}

void SdlAudioBackend::stop(std::uint64_t source) {
    auto found = voices_.find(source);
    if (found == voices_.end()) return;
    player_.stop(found->second);
    voices_.erase(found);
}

bool SdlAudioBackend::isPlaying(std::uint64_t source) const {
    auto found = voices_.find(source);
    // The entry alone proves nothing, so the player is asked too.
    return found != voices_.end() && player_.playing(found->second);
}

void SdlAudioBackend::setVolume(std::uint64_t source, float volume) {
    auto found = voices_.find(source);
    if (found != voices_.end()) player_.setVolume(found->second, volume);
}

void SdlAudioBackend::playOneShot(const std::string& clip, float volume) { player_.playEffect(clip, volume); }

void SdlAudioBackend::setMixerParameter(const std::string& mixer, const std::string& parameter, float decibels) {
    // `mixer` isn't compared.
    if (parameter == masterVolumeParameter) {
        player_.setMasterVolumeDb(decibels);
    } else if (parameter == AudioMixer::musicVolume) {
        player_.setGroupVolumeDb(AudioPlayer::Group::Music, decibels);
    } else if (parameter == AudioMixer::effectsVolume) {
        player_.setGroupVolumeDb(AudioPlayer::Group::Effects, decibels);
    } else {
        Log::info("Mixer parameter " + mixer + "/" + parameter + " has no effect on the sound output");
    }
}

}  // namespace tw::sdl

#pragma once
// The engine's audio backend on SDL2_mixer: each audio source of the engine
// plays through one voice of the player (in the player's music group); the
// mixer parameters "masterVol", "musicVol" and "effectsVol" (of any mixer)
// set the master, music and effects volumes in decibels.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/sdl/AudioPlayer.h"

namespace tw::sdl {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr const char* masterVolumeParameter = AudioMixer::masterVolume;

    explicit SdlAudioBackend(AudioPlayer& player) : player_(player) {}

    void play(std::uint64_t source, const std::string& clip, float volume, bool loop) override;
    void stop(std::uint64_t source) override;
    bool isPlaying(std::uint64_t source) const override;
    void setVolume(std::uint64_t source, float volume) override;
    void playOneShot(const std::string& clip, float volume) override;
    void setMixerParameter(const std::string& mixer, const std::string& parameter, float decibels) override;

private:
    AudioPlayer& player_;
    std::unordered_map<std::uint64_t, Voice> voices_;
};

}  // namespace tw::sdl

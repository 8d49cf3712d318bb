#pragma once
// What the engine asks of the sound output. Sources are named by a stable
// id (the AudioSource's handle index and generation packed together). The
// window backend plugs in a real one; headless runs use SilentAudioBackend.

#include <cstdint>
#include <string>

namespace tw {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(std::uint64_t source, const std::string& clip, float volume, bool loop) = 0;
    virtual void stop(std::uint64_t source) = 0;
    virtual bool isPlaying(std::uint64_t source) const = 0;
    virtual void setVolume(std::uint64_t source, float volume) = 0;
    virtual void playOneShot(const std::string& clip, float volume) = 0;
    virtual void setMixerParameter(const std::string& mixer, const std::string& parameter, float decibels) = 0;
};

}  // namespace tw

#pragma once
// An audio backend that plays nothing but remembers what it was asked, so
// headless runs work and tests can check what would sound. A source counts as
// playing from play until stop (clip lengths are unknown without audio).

#include "platform/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace tw {

class SilentAudioBackend : public AudioBackend {
public:
    void play(std::uint64_t source, const std::string& clip, float volume, bool loop) override;
    void stop(std::uint64_t source) override;
    bool isPlaying(std::uint64_t source) const override;
    void setVolume(std::uint64_t source, float volume) override;
    void playOneShot(const std::string& clip, float volume) override;
    void setMixerParameter(const std::string& mixer, const std::string& parameter, float decibels) override;

    // The clips started (by play or playOneShot), oldest first: the last
    // `remembered` of them, so a long headless run does not grow without end.
    static constexpr std::size_t remembered = 4096;
    const std::vector<std::string>& started() const { return started_; }
    const std::string* playingClip(std::uint64_t source) const;

private:
    void remember(const std::string& clip);

    std::map<std::uint64_t, std::string> playing_;
    std::vector<std::string> started_;
};

}  // namespace tw

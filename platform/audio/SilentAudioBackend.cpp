#include "platform/audio/SilentAudioBackend.h"

namespace tw {

void SilentAudioBackend::play(std::uint64_t source, const std::string& clip, float, bool) {
    playing_[source] = clip;
    remember(clip);
}

// Dropping the older half keeps the capacity, so after the first fill this
// allocates nothing (clip names are short enough to live inside the string).
void SilentAudioBackend::remember(const std::string& clip) {
    if (started_.capacity() < remembered) started_.reserve(remembered);
    if (started_.size() == remembered) started_.erase(started_.begin(), started_.begin() + remembered / 2);
    started_.push_back(clip);
}

void SilentAudioBackend::stop(std::uint64_t source) { playing_.erase(source); }

bool SilentAudioBackend::isPlaying(std::uint64_t source) const { return playing_.count(source) != 0; }

void SilentAudioBackend::setVolume(std::uint64_t, float) {}

void SilentAudioBackend::playOneShot(const std::string& clip, float) { remember(clip); }

void SilentAudioBackend::setMixerParameter(const std::string&, const std::string&, float) {}

const std::string* SilentAudioBackend::playingClip(std::uint64_t source) const {
    const auto it = playing_.find(source);
    return it == playing_.end() ? nullptr : &it->second;
}

}  // namespace tw

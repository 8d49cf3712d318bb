/*
 * Pairs a backend that is never null with a table of mixer parameters that outlasts it, so
 * swapping backends loses no setting.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/SilentAudioBackend.h"

namespace tw {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // The new backend has not seen earlier settings, so each stored one is sent again.
    for (const auto& [key, value] : parameters_) backend_->setMixerParameter(key.first, key.second, value);
}

void AudioSystem::setParameter(const std::string& mixer, const std::string& parameter, float decibels) {
    parameters_[{mixer, parameter}] = decibels;
    backend_->setMixerParameter(mixer, parameter, decibels);
}

// Answers from the table, not the backend; on false, `decibels` keeps its old value.
bool AudioSystem::getParameter(const std::string& mixer, const std::string& parameter, float& decibels) const {
    const auto it = parameters_.find({mixer, parameter});
    if (it == parameters_.end()) return false;
    decibels = it->second;
    return true;
}

}  // namespace tw

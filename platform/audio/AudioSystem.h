#pragma once
// The engine's audio: the backend in use (silent by default) and the mixer
// parameters, which outlive scenes like the mixer assets they belong to.

#include "platform/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace tw {

class AudioSystem {
public:
    AudioSystem();
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    void setParameter(const std::string& mixer, const std::string& parameter, float decibels);
    // False when the parameter was never set.
    bool getParameter(const std::string& mixer, const std::string& parameter, float& decibels) const;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::pair<std::string, std::string>, float> parameters_;
};

}  // namespace tw

/*
 * Passes mixer levels to and from the engine's audio system under the mixer's name, holding no
 * values itself.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <cmath>

namespace tw {

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    // NaN needs its own test because std::clamp would let it through: every comparison with NaN is
    // false.
    if (std::isnan(decibels)) {
        Log::warning("mixer '" + mixerName + "': " + parameter + " = NaN dB refused");
        return false;
    }
    Engine::current().audio().setParameter(mixerName, parameter, std::clamp(decibels, minimumDecibels, maximumDecibels));
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    return Engine::current().audio().getParameter(mixerName, parameter, decibels);
}

}  // namespace tw

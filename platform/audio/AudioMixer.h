#pragma once
// A scene's handle on a named audio mixer and its exposed parameters in
// decibels. The values belong to the mixer, not to the scene object: they
// hold across scene loads and for every AudioMixer naming the same mixer.

#include "platform/object/Behaviour.h"

#include <string>

namespace tw {

class AudioMixer : public Behaviour {
public:
    static constexpr const char* defaultMixer = "Master";
    std::string mixerName = defaultMixer;

    template <class V>
    void fields(V& v) {
        v("mixerName", mixerName);
    }

    // The parameters the sound output follows: the level of everything, of
    // the clips of audio sources (music, jingles) and of the short sounds of
    // game events.
    static constexpr const char* masterVolume = "masterVol";
    static constexpr const char* musicVolume = "musicVol";
    static constexpr const char* effectsVolume = "effectsVol";

    // Mixer levels run from -80 dB (silent) to +20 dB.
    static constexpr float minimumDecibels = -80;
    static constexpr float maximumDecibels = 20;

    // Sets a parameter, e.g. SetFloat("masterVol", -6.02f), clamped to the
    // mixer's range (so a volume of 0, -inf dB, is silence); NaN is refused
    // (false) with a warning.
    bool SetFloat(const std::string& parameter, float decibels);
    // False (and `decibels` untouched) when the parameter was never set.
    bool GetFloat(const std::string& parameter, float& decibels) const;
};

}  // namespace tw

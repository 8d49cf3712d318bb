#pragma once
// The player's sound and picture settings as the preferences store keeps
// them, and their effect. The graphics quality lives under "QualityI"; the
// master, music and effects volumes (slider values, kept in ten-thousandths)
// and the mute under keys of their own, so the player's volumes hold across
// runs. applyAtProgramStart sets the stored values before the first scene.

#include <functional>

namespace tw {

struct SoundLevels {
    float master = 1;
    float music = 1;
    float effects = 1;
    bool muted = false;
};

class SettingsStore {
public:
    static constexpr const char* qualityKey = "QualityI";
    static constexpr const char* masterVolumeKey = "masterVolume";
    static constexpr const char* musicVolumeKey = "musicVolume";
    static constexpr const char* effectsVolumeKey = "effectsVolume";
    static constexpr const char* mutedKey = "soundMuted";
    static constexpr int defaultQuality = 2;
    static constexpr int highestQuality = 3;
    // The quietest slider value: 0 would be minus infinity decibels.
    static constexpr float quietestVolume = 0.0001f;

    // A slider value within [quietestVolume, 1]; NaN counts as the quietest.
    static float clampVolume(float volume);
    // 20 log10 of the clamped value: 1 is 0 dB, 0.5 about -6.02 dB.
    static float decibels(float volume);

    // The stored levels; missing keys give the defaults, stored values out of range are clamped.
    static SoundLevels storedSound();
    static void storeVolume(const char* key, float volume);
    static void storeMuted(bool muted);
    // The stored quality index as stored (the default when none is).
    static int storedQuality();

    // Sets the mixer parameters for `levels` through `set(parameter, decibels)`:
    // muted, the master level is silence and the stored master is kept.
    static void applySound(const SoundLevels& levels, const std::function<void(const char*, float)>& set);
    // Program start: the stored sound on the "Master" mixer and a stored
    // quality index in 0..3 as the graphics quality.
    static void applyAtProgramStart();
};

}  // namespace tw

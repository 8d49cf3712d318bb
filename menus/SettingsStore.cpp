/*
 * Converts volumes between the whole numbers in the preferences, the slider values and mixer
 * decibels. Volumes are clamped both when stored and when read, and decibels clamps again, so the
 * logarithm never sees zero or a negative number. Without a preferences store, reads give the
 * defaults and writes do nothing.
 */
#include "menus/SettingsStore.h"

#include "core/Ssystem.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/system/Application.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr float storedUnits = 10000;  // a stored volume is the slider value in ten-thousandths

float storedVolume(const Preferences& preferences, const char* key) {
    // A missing key reads as 10000, which is full volume; a stored 5000 gives 0.5, and a stored 0
    // is raised to 0.0001.
    return SettingsStore::clampVolume(static_cast<float>(preferences.getInt(key, static_cast<int>(storedUnits))) / storedUnits);
}

}  // namespace

float SettingsStore::clampVolume(float volume) {
    // Written as a negated comparison because comparisons with NaN are false; a plain "less than"
    // test would let NaN through.
    if (!(volume >= quietestVolume)) return quietestVolume;
    return std::min(volume, 1.0f);
}

// The quietest value, 0.0001, gives 20 * -4 = -80 dB.
float SettingsStore::decibels(float volume) { return 20 * std::log10(clampVolume(volume)); }

SoundLevels SettingsStore::storedSound() {
    SoundLevels levels;
    const Preferences* preferences = Ssystem::preferences();
    if (!preferences) return levels;
    levels.master = storedVolume(*preferences, masterVolumeKey);
    levels.music = storedVolume(*preferences, musicVolumeKey);
    levels.effects = storedVolume(*preferences, effectsVolumeKey);
    levels.muted = preferences->getInt(mutedKey, 0) != 0;
    return levels;
}

void SettingsStore::storeVolume(const char* key, float volume) {
    // Rounds instead of truncating, so that a product just below a whole number, such as
    // 2999.9998, is stored as 3000 and does not lose a unit.
    if (Preferences* preferences = Ssystem::preferences())
        preferences->setInt(key, static_cast<int>(std::lround(clampVolume(volume) * storedUnits)));
}

void SettingsStore::storeMuted(bool muted) {
    if (Preferences* preferences = Ssystem::preferences()) preferences->setInt(mutedKey, muted ? 1 : 0);
}

int SettingsStore::storedQuality() {
    const Preferences* preferences = Ssystem::preferences();
    return preferences ? preferences->getInt(qualityKey, defaultQuality) : defaultQuality;
}

void SettingsStore::applySound(const SoundLevels& levels, const std::function<void(const char*, float)>& set) {
    set(AudioMixer::masterVolume, levels.muted ? AudioMixer::minimumDecibels : decibels(levels.master));
    set(AudioMixer::musicVolume, decibels(levels.music));
    set(AudioMixer::effectsVolume, decibels(levels.effects));
}

void SettingsStore::applyAtProgramStart() {
    AudioSystem& audio = Engine::current().audio();
    applySound(storedSound(),
               [&](const char* parameter, float db) { audio.setParameter(AudioMixer::defaultMixer, parameter, db); });
    const int quality = storedQuality();
    // storedQuality returns the number unchecked, so the range is tested here; an index outside it
    // leaves the current quality level alone.
    if (quality >= 0 && quality <= highestQuality) Application::SetQualityLevel(quality);
}

}  // namespace tw

/*
 * Works on sound_, a copy of the stored levels: each sound handler changes one value in it and
 * passes the whole set to the mixer. Mute and quality are stored at once. Volumes are marked
 * pending instead, and storeVolumes writes all three together when no pointer is down or the panel
 * is disabled.
 */
#include "menus/settings.h"

#include "core/Ssystem.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"

#include <algorithm>

namespace tw {

void settings::openEyes() {
    const Preferences* preferences = Ssystem::preferences();
    RangCol = preferences ? preferences->getString(RangeColorChanger::rangeColorKey, "blue") : "blue";
    Qindx = SettingsStore::storedQuality();
    RangeUIAjuster();
    QIUIAjuster();
    // The copy must be loaded before a handler runs, since moving one slider applies and stores
    // the other two volumes from it as well.
    sound_ = SettingsStore::storedSound();
    showSound(sound_);
}

// The matching toggle goes on and the others off, also when the panel is
// hidden and its toggles are out of their group.
void settings::RangeUIAjuster() {
    // An unknown colour name leaves the toggles as they are instead of switching them all off.
    if (!toggleOf(RangCol)) return;
    for (const char* colour : {"blue", "silver", "green", "red"})
        if (Toggle* toggle = toggleOf(colour).get()) toggle->SetIsOnWithoutNotify(colour == RangCol);
}

void settings::QIUIAjuster() {
    if (Qindx < 0 || Qindx > SettingsStore::highestQuality) return;
    if (Dropdown* drop = QualityDrop.get()) drop->SetValueWithoutNotify(Qindx);
}

void settings::showSound(const SoundLevels& levels) {
    if (Slider* s = masterSlider.get()) s->SetValueWithoutNotify(levels.master);
    if (Slider* s = musicSlider.get()) s->SetValueWithoutNotify(levels.music);
    if (Slider* s = effectsSlider.get()) s->SetValueWithoutNotify(levels.effects);
    if (Toggle* t = muteToggle.get()) t->SetIsOnWithoutNotify(levels.muted);
}

void settings::SetQuality(int index) {
    // An index of -1 becomes 0, and one above highestQuality becomes highestQuality, so the
    // applied and stored values agree.
    const int quality = std::clamp(index, 0, SettingsStore::highestQuality);
    Application::SetQualityLevel(quality);
    if (Preferences* preferences = Ssystem::preferences()) preferences->setInt(SettingsStore::qualityKey, quality);
}

void settings::VolumeSetting(float volume) {
    sound_.master = SettingsStore::clampVolume(volume);
    applySound();
    volumesChanged();
}

void settings::MusicVolumeSetting(float volume) {
    sound_.music = SettingsStore::clampVolume(volume);
    applySound();
    volumesChanged();
}

void settings::EffectsVolumeSetting(float volume) {
    sound_.effects = SettingsStore::clampVolume(volume);
    applySound();
    volumesChanged();
}

void settings::MuteSetting(bool muted) {
    // The volumes are left untouched, so unmuting brings back the same levels.
    sound_.muted = muted;
    SettingsStore::storeMuted(muted);
    applySound();
}

void settings::volumesChanged() {
    volumesPending_ = true;
    // A change made with no pointer down is stored at once; during a drag the flag stays set and
    // Update stores the final value.
    if (!Input::isPointerDown()) storeVolumes();
}

void settings::Update() {
    if (volumesPending_ && !Input::isPointerDown()) storeVolumes();
}

void settings::storeVolumes() {
    // OnDisable calls this unconditionally, so without the check each closing of the panel would
    // write unchanged volumes.
    if (!volumesPending_) return;
    volumesPending_ = false;
    SettingsStore::storeVolume(SettingsStore::masterVolumeKey, sound_.master);
    SettingsStore::storeVolume(SettingsStore::musicVolumeKey, sound_.music);
    SettingsStore::storeVolume(SettingsStore::effectsVolumeKey, sound_.effects);
}

void settings::applySound() {
    AudioMixer* mixer = masterMixer.get();
    if (!mixer) return;
    SettingsStore::applySound(sound_, [mixer](const char* parameter, float db) { mixer->SetFloat(parameter, db); });
}

void settings::RangeToggled(const std::string& colour) {
    const Toggle* toggle = toggleOf(colour).get();
    RangeColorChanger* changer = rangeColors.get();
    // A toggle that was switched off also reports a change; the isOn test ignores it, so only the
    // newly chosen colour reaches the setters.
    if (!toggle || !toggle->isOn() || !changer) return;
    // The last branch can only mean red, because toggleOf gives an empty reference for unknown
    // names and the check above returns.
    if (colour == "blue") changer->DefaultColor();
    else if (colour == "silver") changer->silerColor();
    else if (colour == "green") changer->GreenColor();
    else changer->RedColor();
}

Ref<Toggle> settings::toggleOf(const std::string& colour) const {
    if (colour == "blue") return blue;
    if (colour == "silver") return silver;
    if (colour == "green") return green;
    if (colour == "red") return red;
    return {};
}

}  // namespace tw

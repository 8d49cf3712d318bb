#pragma once
// The settings panel: the graphics quality, the colour of the towers' range
// indicators, and the master, music and effects volumes with a mute. Every
// time the panel is shown (and when the menu is created, through
// settingsUpdater) its controls are set from the stored values without
// running their handlers; the controls' handlers apply and store a change.
//
// Scene wiring: QualityDrop's onValueChanged calls SetQuality; the master
// slider calls VolumeSetting, the music and effects sliders
// MusicVolumeSetting and EffectsVolumeSetting, the mute toggle MuteSetting;
// each colour toggle's onValueChanged calls RangeToggled with its colour's
// name ("blue", "silver", "green", "red"), which passes the choice on to the
// range-colour setters once that toggle is on.

#include "menus/SettingsStore.h"
#include "platform/audio/AudioMixer.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "towers/RangeColorChanger.h"

#include <string>

namespace tw {

class settings : public Behaviour {
public:
    Ref<AudioMixer> masterMixer;
    Ref<Toggle> blue, silver, green, red;
    Ref<Dropdown> QualityDrop;
    std::string RangCol;  // read from "RangeColor"
    int Qindx = 0;        // read from "QualityI"
    // The controls beyond quality and colour, and the range-colour setters.
    Ref<Slider> masterSlider, musicSlider, effectsSlider;
    Ref<Toggle> muteToggle;
    Ref<RangeColorChanger> rangeColors;

    template <class V>
    void fields(V& v) {
        v("masterMixer", masterMixer);
        v("blue", blue);
        v("silver", silver);
        v("green", green);
        v("red", red);
        v("QualityDrop", QualityDrop);
        v("RangCol", RangCol);
        v("Qindx", Qindx);
        v("masterSlider", masterSlider);
        v("musicSlider", musicSlider);
        v("effectsSlider", effectsSlider);
        v("muteToggle", muteToggle);
        v("rangeColors", rangeColors);
    }
    template <class M>
    static void methods(M& m) {
        m("openEyes", &settings::openEyes);
        m("SetQuality", &settings::SetQuality);
        m("VolumeSetting", &settings::VolumeSetting);
        m("MusicVolumeSetting", &settings::MusicVolumeSetting);
        m("EffectsVolumeSetting", &settings::EffectsVolumeSetting);
        m("MuteSetting", &settings::MuteSetting);
        m("RangeToggled", &settings::RangeToggled);
    }

    void OnEnable() { openEyes(); }
    // A slider dragged with the pointer is stored once the pointer lets go
    // (each store writes the preferences file through to the disk).
    void Update();
    void OnDisable() { storeVolumes(); }

    // Reads the stored values and sets the controls from them.
    void openEyes();
    // Switches on the toggle named by RangCol; any other value switches nothing.
    void RangeUIAjuster();
    // Shows entry Qindx when it is 0..3; any other value leaves the dropdown.
    void QIUIAjuster();

    // Sets and stores the graphics quality, clamped to 0..3.
    void SetQuality(int index);
    // The master volume: "masterVol" of masterMixer at 20 log10 of the
    // slider value clamped to [0.0001, 1] (silence while muted); stored (after a
    // drag, once the pointer lets go).
    void VolumeSetting(float volume);
    void MusicVolumeSetting(float volume);
    void EffectsVolumeSetting(float volume);
    void MuteSetting(bool muted);
    // A colour toggle changed: once the toggle of `colour` is on, its colour is chosen.
    void RangeToggled(const std::string& colour);

private:
    Ref<Toggle> toggleOf(const std::string& colour) const;
    void showSound(const SoundLevels& levels);
    void applySound();
    // Stores the three volumes now, or once the pointer is released while it drags a slider.
    void volumesChanged();
    void storeVolumes();

    SoundLevels sound_;
    bool volumesPending_ = false;
};

}  // namespace tw

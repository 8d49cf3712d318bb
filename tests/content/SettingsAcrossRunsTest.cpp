// What the player sets in the shipped menu's settings window holds in the next
// run of the program: the volumes and the mute are on the mixer before the
// first scene, the window shows them, and a level colours its range
// indicators with the chosen colour as soon as it starts.
#include "ContentTest.h"
#include "GameRun.h"

#include "menus/SettingsStore.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/GameObject.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "towers/RangeColorChanger.h"

#include <cmath>
#include <limits>
#include <string>

namespace tw {
namespace {

const std::string window = "Canvas/Settings/Window";

float parameter(const char* name) {
    float db = std::numeric_limits<float>::quiet_NaN();
    Engine::current().audio().getParameter(AudioMixer::defaultMixer, name, db);
    return db;
}

Slider& slider(const std::string& name) { return *GameRun::find(window + "/" + name).GetComponent<Slider>(); }
bool on(const std::string& path) { return GameRun::find(path).GetComponent<Toggle>()->isOn(); }

void openSettings(GameRun& run) {
    run.start("main_1");
    run.frames(2);
    if (GameRun::shown("Canvas/FirstRun")) run.tap("Canvas/FirstRun/Window/Play");
    run.tap("Canvas/Band/Settings");
    ASSERT_TRUE(GameRun::shown("Canvas/Settings"));
}

using SettingsAcrossRuns = ContentTest<>;

TEST_F(SettingsAcrossRuns, VolumesMuteAndRangeColourHoldInTheNextRun) {
    {
        GameRun run(data);
        openSettings(run);
        slider("MasterVolume").setValue(0.5f);
        slider("MusicVolume").setValue(0.25f);
        slider("EffectsVolume").setValue(0.1f);
        run.tap(window + "/Mute/Box");
        run.tap(window + "/Colours/Red/Box");
        EXPECT_EQ(parameter(AudioMixer::masterVolume), AudioMixer::minimumDecibels);
    }
    GameRun run(data);
    EXPECT_EQ(parameter(AudioMixer::masterVolume), AudioMixer::minimumDecibels) << "muted from the start";
    EXPECT_NEAR(parameter(AudioMixer::musicVolume), 20 * std::log10(0.25f), 0.01f);
    EXPECT_NEAR(parameter(AudioMixer::effectsVolume), -20, 0.01f);
    openSettings(run);
    EXPECT_FLOAT_EQ(slider("MasterVolume").value(), 0.5f);
    EXPECT_FLOAT_EQ(slider("MusicVolume").value(), 0.25f);
    EXPECT_FLOAT_EQ(slider("EffectsVolume").value(), 0.1f);
    EXPECT_TRUE(on(window + "/Mute/Box"));
    EXPECT_TRUE(on(window + "/Colours/Red/Box"));
    run.tap(window + "/Mute/Box");
    EXPECT_NEAR(parameter(AudioMixer::masterVolume), -6.02f, 0.01f) << "the kept master level comes back";

    const Color& indicators = Engine::current().materials().shared(RangeColorChanger::indicatorMaterial).color;
    EXPECT_EQ(indicators, Color::white()) << "this run has not coloured them yet";
    run.start("jan_22_1");
    run.frames(1);
    EXPECT_EQ(indicators, Color(1, 0.4f, 0.35f, 1)) << "the level applies the stored colour when it starts";
}

}  // namespace
}  // namespace tw

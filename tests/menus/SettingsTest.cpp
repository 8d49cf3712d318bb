// The shipped menu's settings window: its controls show the stored quality,
// range colour, volumes and mute (defaults without any), leave a control
// alone for a stored value it has no entry for, and store and apply what the
// player changes; the volumes are in decibels, with the slider value clamped.
#include "MenuTest.h"

#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "menus/SettingsStore.h"
#include "menus/settings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/system/Application.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "towers/RangeColorChanger.h"

#include <cmath>
#include <limits>
#include <map>

using namespace tw;

namespace {

const char* const window = "Canvas/Settings/Window";
// The order here fixes the order of the flags from colourToggles(), so {true, false, false, false}
// means that blue alone is on.
const char* const colours[] = {"blue", "silver", "green", "red"};

// Turns a stored colour name into the path of its toggle: "green" gives
// "Canvas/Settings/Window/Colours/Green/Box". A name outside the map makes at() throw, so a
// misspelt colour fails the test.
std::string toggleOf(const std::string& colour) {
    static const std::map<std::string, std::string> captions = {
        {"blue", "Blue"}, {"silver", "Silver"}, {"green", "Green"}, {"red", "Red"}};
    return std::string(window) + "/Colours/" + captions.at(colour) + "/Box";
}

// The result of getParameter is not checked. Instead db starts as NaN, which is unequal to
// everything, so a read that leaves it untouched fails both EXPECT_NEAR and EXPECT_EQ in the
// caller.
float parameter(const char* name) {
    float db = std::numeric_limits<float>::quiet_NaN();
    Engine::current().audio().getParameter(AudioMixer::defaultMixer, name, db);
    return db;
}

}  // namespace

class SettingsTest : public MenuTest {
protected:
    // Tests that expect stored values in the window write them to the preferences before calling
    // this. The first-run window is dismissed with its Play button before the band's button is
    // tapped.
    void openSettings() {
        loadMenu();
        runFrames(1);
        tap("Canvas/FirstRun/Window/Play");
        tap("Canvas/Band/Settings");
    }
    // Gives direct access to the component, for calls that go round the controls, such as
    // SetQuality(7). The menu must be loaded first, as the pointer is dereferenced unchecked.
    settings& panel() { return *object("Canvas/Settings").GetComponent<settings>(); }
    bool on(const std::string& path) { return object(path).GetComponent<Toggle>()->isOn(); }
    std::vector<bool> colourToggles() {
        std::vector<bool> states;
        for (const char* c : colours) states.push_back(on(toggleOf(c)));
        return states;
    }
    int quality() { return object(std::string(window) + "/Quality").GetComponent<Dropdown>()->value(); }
    float slider(const char* name) { return object(std::string(window) + "/" + name).GetComponent<Slider>()->value(); }
};

TEST_F(SettingsTest, WithNothingStoredTheWindowShowsBlueQualityTwoAndFullVolume) {
    openSettings();
    EXPECT_TRUE(shown("Canvas/Settings"));
    EXPECT_EQ(colourToggles(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(quality(), 2);
    for (const char* s : {"MasterVolume", "MusicVolume", "EffectsVolume"}) EXPECT_EQ(slider(s), 1.0f) << s;
    EXPECT_FALSE(on(std::string(window) + "/Mute/Box"));
    EXPECT_FALSE(preferences->hasKey("RangeColor")) << "showing the values stores nothing";
}

TEST_F(SettingsTest, StoredValuesWithoutAControlLeaveTheControlsAsTheSceneHasThem) {
    preferences->setInt("QualityI", 5);
    preferences->setString("RangeColor", "purple");
    openSettings();
    // Not even blue is on: the default applies when no colour is stored, not when the stored one
    // matches no toggle.
    EXPECT_EQ(colourToggles(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(quality(), 2) << "the scene's entry";
    preferences->setInt("QualityI", 0);
    preferences->setString("RangeColor", "red");
    // Calling openEyes() directly reads the preferences again while the window is already open,
    // without reloading the menu.
    panel().openEyes();
    EXPECT_EQ(colourToggles(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(quality(), 0);
}

TEST_F(SettingsTest, AColourToggleColoursTheIndicatorsAndStoresTheChoice) {
    openSettings();
    tap(toggleOf("green"));
    EXPECT_EQ(colourToggles(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(preferences->getString("RangeColor"), "green");
    EXPECT_EQ(engine.materials().shared(RangeColorChanger::indicatorMaterial).color, Color(0.3f, 1, 0.1f, 1));
    tap(toggleOf("silver"));
    EXPECT_EQ(preferences->getString("RangeColor"), "silver");
    EXPECT_EQ(engine.materials().shared(RangeColorChanger::indicatorMaterial).color, Color(0.63f, 0.63f, 0.63f, 1));
}

TEST_F(SettingsTest, TheQualityDropdownSetsAndStoresTheQualityClampedToItsEntries) {
    openSettings();
    object(std::string(window) + "/Quality").GetComponent<Dropdown>()->setValue(1);
    EXPECT_EQ(Application::qualityLevel(), 1);
    EXPECT_EQ(preferences->getInt("QualityI"), 1);
    // Each pair is the level asked for and the level kept: 7 comes down to 3 and -2 goes up to 0.
    // The clamped level must also be the one stored, or the next start would read a level out of
    // range.
    for (const auto& [asked, kept] : {std::pair{7, 3}, std::pair{-2, 0}}) {
        panel().SetQuality(asked);
        EXPECT_EQ(Application::qualityLevel(), kept) << asked;
        EXPECT_EQ(preferences->getInt("QualityI"), kept) << asked;
    }
}

// Dragging a slider sets the level as it moves and writes the preferences
// file once, when the pointer lets go (not once a frame while dragging).
TEST_F(SettingsTest, ADraggedVolumeIsStoredWhenThePointerLetsGo) {
    openSettings();
    const Rect bar = object(std::string(window) + "/MasterVolume").GetComponent<RectTransform>()->screenRect();
    const float y = bar.y + bar.height / 2;
    // The press lands two units inside the right edge, near full volume, so that the move to 30%
    // of the width is a real drag.
    Input::pointerDown({bar.xMax() - 2, y});
    runFrames(2);
    Input::pointerMove({bar.x + bar.width * 0.3f, y});
    runFrames(2);
    const float dragged = slider("MasterVolume");
    // Guards the next check: at the default value of 1 the expected level would be 0 dB, which an
    // ignored drag would also give. The value is read back from the slider instead of being
    // assumed to be exactly 0.3.
    ASSERT_LT(dragged, 0.9f);
    EXPECT_NEAR(parameter(AudioMixer::masterVolume), 20 * std::log10(dragged), 0.01f) << "heard while dragging";
    EXPECT_FALSE(preferences->hasKey("masterVolume")) << "nothing written while the pointer is down";
    Input::pointerUp({bar.x + bar.width * 0.3f, y});
    runFrames(2);
    // Volumes are stored as whole ten-thousandths, so a slider at 0.3 is kept as 3000. The
    // fallback of -1 makes a missing key fail.
    EXPECT_EQ(preferences->getInt("masterVolume", -1), static_cast<int>(std::lround(dragged * 10000)));
}

struct VolumeCase {
    float slider;
    float decibels;
};

class VolumeTest : public SettingsTest, public ::testing::WithParamInterface<VolumeCase> {};

// The level is 20 * log10(value) after clamping: 0.1 gives -20 dB, and 3 is cut to 1, which gives
// 0 dB. NaN has its own case because it fails every ordered comparison and could slip through a
// plain range check.
TEST_P(VolumeTest, TheMasterSliderSetsMasterVolInDecibels) {
    openSettings();
    panel().VolumeSetting(GetParam().slider);
    EXPECT_NEAR(parameter(AudioMixer::masterVolume), GetParam().decibels, 0.01f) << GetParam().slider;
}

// 0 would give minus infinity and a negative value NaN: both are the quietest slider value, -80 dB.
INSTANTIATE_TEST_SUITE_P(Values, VolumeTest,
                         ::testing::Values(VolumeCase{1, 0}, VolumeCase{0.5f, -6.0206f}, VolumeCase{0.1f, -20},
                                           VolumeCase{0, -80}, VolumeCase{-0.5f, -80},
                                           VolumeCase{std::numeric_limits<float>::quiet_NaN(), -80},
                                           VolumeCase{3, 0}));

TEST_F(SettingsTest, MusicEffectsAndMuteGoToTheirOwnParametersAndMuteKeepsTheMasterLevel) {
    openSettings();
    // Three different values are used so that a slider wired to another one's parameter shows up
    // as a wrong level.
    object(std::string(window) + "/MasterVolume").GetComponent<Slider>()->setValue(0.5f);
    object(std::string(window) + "/MusicVolume").GetComponent<Slider>()->setValue(0.1f);
    object(std::string(window) + "/EffectsVolume").GetComponent<Slider>()->setValue(1);
    EXPECT_NEAR(parameter(AudioMixer::musicVolume), -20, 0.01f);
    EXPECT_NEAR(parameter(AudioMixer::effectsVolume), 0, 0.01f);
    tap(std::string(window) + "/Mute/Box");
    // Mute overrides only the mixer's master level. The slider's 0.5 is kept, which is why the
    // second tap can bring back -6.02 dB and the stored value is still 5000.
    EXPECT_EQ(parameter(AudioMixer::masterVolume), AudioMixer::minimumDecibels);
    tap(std::string(window) + "/Mute/Box");
    EXPECT_NEAR(parameter(AudioMixer::masterVolume), -6.02f, 0.01f);
    EXPECT_EQ(preferences->getInt(SettingsStore::masterVolumeKey), 5000);
    EXPECT_EQ(preferences->getInt(SettingsStore::musicVolumeKey), 1000);
    EXPECT_EQ(preferences->getInt(SettingsStore::mutedKey), 0);
}

TEST_F(SettingsTest, TheMenuUpdaterShowsTheStoredValuesBeforeTheWindowOpens) {
    preferences->setString("RangeColor", "red");
    preferences->setInt(SettingsStore::musicVolumeKey, 2500);
    loadMenu();
    runFrames(1);
    EXPECT_FALSE(shown("Canvas/Settings"));
    EXPECT_EQ(colourToggles(), (std::vector<bool>{false, false, false, true}));
    // 2500 / 10000 is 0.25, which a float holds exactly, so plain equality is enough here.
    EXPECT_EQ(slider("MusicVolume"), 0.25f);
}

TEST_F(SettingsTest, TheBandOpensTheWindowAndEscapeClosesIt) {
    openSettings();
    EXPECT_TRUE(shown("Canvas/Settings"));
    Input::pressKey("escape");
    runFrames(1);
    EXPECT_FALSE(shown("Canvas/Settings"));
    EXPECT_FALSE(shown("Canvas/QuitConfirm")) << "the first Escape only closes the window";
}

TEST_F(SettingsTest, TheTutorialEntryPulsesUntilTheTutorialIsPlayedAndLoadsIt) {
    // The unplayed case comes last on purpose: the menu it loads is the one whose tutorial entry
    // is tapped after the loop. The flag is written to the save before each load, so the menu
    // starts from it.
    for (const bool played : {true, false}) {
        player_stats::playedTut = played;
        writeSave();
        loadMenu();
        runFrames(1);
        EXPECT_EQ(object("Canvas/Band/Tutorial").GetComponent<Animator>()->enabled(), !played) << played;
    }
    tap("Canvas/Band/Tutorial");
    runUntilSceneChange();
    EXPECT_EQ(activeScene(), "tutorial_1");
}

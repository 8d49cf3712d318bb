// Keyboard shortcuts wired in a scene: keys click the on-screen control that
// is available now, or call the wired game methods.
#include "EngineFixture.h"

#include "platform/object/BehaviourRegistry.h"
#include "platform/ui/Button.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/TemplateLibrary.h"

namespace tw::test {
namespace {

// The game side: speed and pause methods that note their calls.
class Level : public Behaviour {
public:
    // Filled from the scene's path "Canvas/PausePanel" through fields() below. The name given
    // there must match the key in the JSON.
    Ref<GameObject> pausePanel;
    template <class V>
    void fields(V& v) {
        v("pausePanel", pausePanel);
    }
    // Lists the methods that scene events may call by name; the "method" entries in the JSON below
    // must match these strings.
    template <class M>
    static void methods(M& m) {
        m("Pause", &Level::Pause);
        m("unPause", &Level::unPause);
        m("speed", &Level::speed);
        m("back", &Level::back);
    }
    void Pause() { showPause(true); }
    void unPause() { showPause(false); }
    // Scaled by ten so that a fractional speed survives the cast to int: 0.5 is noted as "speed 5"
    // and 1 as "speed 10".
    void speed(float scale) { note("speed " + std::to_string(static_cast<int>(scale * 10))); }
    void back() { note("back"); }

private:
    // Besides noting the call it really switches the panel, because the panel's state decides
    // which button the next Space or Escape reaches.
    void showPause(bool on) {
        note(on ? "Pause" : "unPause");
        pausePanel->SetActive(on);
    }
};

// Keys are wired in two ways: 1 and 3 call Level directly, 2 clicks a button, and Escape has both
// a button and an event. The pause panel starts inactive, stretches over the whole canvas and
// comes after Hud, so once shown it covers the Hud buttons.
constexpr const char* sceneJson = R"({"objects": [
  {"name": "GM", "behaviours": [{"type": "Level", "fields": {"pausePanel": "Canvas/PausePanel"}}]},
  {"name": "Keys", "behaviours": [{"type": "KeyBindings",
    "fields": {"spaceButtons": ["Canvas/PausePanel/Resume", "Canvas/Hud/Pause"],
               "escapeButtons": ["Canvas/PausePanel/Resume"],
               "key2Buttons": ["Canvas/Hud/Slow"]},
    "events": {"onEscape": [{"object": "GM", "behaviour": "Level", "method": "back"}],
               "onKey1": [{"object": "GM", "behaviour": "Level", "method": "speed", "arg": 1}],
               "onKey3": [{"object": "GM", "behaviour": "Level", "method": "speed", "arg": 2}]}}]},
  {"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
    {"name": "Hud", "behaviours": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
     "children": [
      {"name": "Pause", "behaviours": [{"type": "RectTransform", "fields": {"anchoredPosition": [-300, 0]}}, {"type": "Image"},
        {"type": "Button", "events": {"onClick": [{"object": "GM", "behaviour": "Level", "method": "Pause"}]}}]},
      {"name": "Slow", "behaviours": [{"type": "RectTransform", "fields": {"anchoredPosition": [-150, 0]}}, {"type": "Image"},
        {"type": "Button", "events": {"onClick": [{"object": "GM", "behaviour": "Level", "method": "speed", "arg": 0.5}]}}]},
      {"name": "Name", "behaviours": [{"type": "RectTransform", "fields": {"anchoredPosition": [150, 0]}}, {"type": "Image"},
        {"type": "InputField"}]}
    ]},
    {"name": "PausePanel", "active": false,
     "behaviours": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {"type": "Image"}],
     "children": [
      {"name": "Resume", "behaviours": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "events": {"onClick": [{"object": "GM", "behaviour": "Level", "method": "unPause"}]}}]}
    ]}
  ]}]})";

class KeyBindingsTest : public EngineTest {
protected:
    KeyBindingsTest() : templates(registry, "") {
        // Both registrations must precede the parse, which looks up the scene's behaviour types by
        // name in this registry.
        registerEngineTypes(registry);
        registry.add<Level>("Level");
        roots = SceneFile::parse(nlohmann::json::parse(sceneJson), "keys.json", registry, templates).instantiate();
        engine.frame(0.02f);
    }

    // Presses the keys, runs a frame and returns what the game was told.
    std::vector<std::string> press(std::initializer_list<const char*> keys) {
        // Clearing first means the result holds only what these keys caused. All the keys are
        // pressed before the single frame, so they are handled together.
        journal().clear();
        for (const char* key : keys) Input::pressKey(key);
        engine.frame(0.02f);
        return journal();
    }
    // Canvas is the third object in the scene, so paths start below it, as in "Hud/Pause".
    // Reordering the root objects in the JSON would break this.
    GameObject& find(const char* path) { return roots[2]->transform().Find(path)->gameObject(); }

    // Declared before `templates`, which is constructed from it; members are initialised in
    // declaration order.
    BehaviourRegistry registry;
    TemplateLibrary templates;
    std::vector<GameObject*> roots;
};

using Calls = std::vector<std::string>;

TEST_F(KeyBindingsTest, KeysCallTheWiredMethods) {
    EXPECT_EQ(press({"1"}), Calls{"speed 10"});
    EXPECT_EQ(press({"3"}), Calls{"speed 20"});
    EXPECT_EQ(press({"2"}), Calls{"speed 5"});      // through the slow button
    // The Resume button is listed for Escape, but its panel is hidden, so the key falls through to
    // the wired "back" event.
    EXPECT_EQ(press({"escape"}), Calls{"back"});     // no pause panel to close
    EXPECT_EQ(press({"4", "enter", "a"}), Calls{});  // unbound keys
}

// Space lists Resume and then the Hud's Pause button. With the panel hidden it reaches Pause,
// which shows the panel; the next press reaches Resume, which hides it again.
TEST_F(KeyBindingsTest, SpaceTogglesPauseThroughWhicheverButtonIsShown) {
    EXPECT_EQ(press({"space"}), Calls{"Pause"});
    EXPECT_EQ(press({"2"}), Calls{}) << "the pause panel covers the slow button";
    EXPECT_EQ(press({"1"}), Calls{"speed 10"}) << "a wired event needs no button";
    EXPECT_EQ(press({"space"}), Calls{"unPause"});
    EXPECT_EQ(press({"space"}), Calls{"Pause"});
    EXPECT_EQ(press({"escape"}), Calls{"unPause"}) << "Escape closes the pause panel instead of going back";

    // Two ways for a button to be unavailable: not interactable, or inactive. Resume is hidden
    // too, because Escape has just closed the panel, so neither key finds a control to click.
    find("Hud/Pause").GetComponent<Button>()->interactable = false;
    find("Hud/Slow").SetActive(false);
    EXPECT_EQ(press({"space", "2"}), Calls{});
}

TEST_F(KeyBindingsTest, AFocusedInputFieldKeepsItsKeys) {
    // The field sits 150 units right of the centre of a 1280 x 720 screen, hence 640 + 150 across
    // and 360 down.
    Input::tap({640 + 150, 360});
    engine.frame(0.02f);
    auto* field = find("Hud/Name").GetComponent<InputField>();
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(press({"space", "1"}), Calls{});
    // The first Escape is used up by the field, which loses focus. Only the second one reaches the
    // bindings and calls "back".
    EXPECT_EQ(press({"escape"}), Calls{}) << "Escape ends the editing only";
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(press({"escape"}), Calls{"back"});
}

}  // namespace
}  // namespace tw::test

/*
 * Runs UI controls, renderer materials, audio components and particles inside a test engine and
 * checks the state they end up in. The UI tests hang their controls under one canvas and place
 * them by pixel rectangles, so tap positions follow from the same numbers. Simulated input takes
 * effect when a frame runs, which is why a frame comes between an input call and its checks.
 * Listeners write to a journal, and comparing the whole journal checks the order of notifications
 * and also that no extra ones were sent.
 */
#include "EngineFixture.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/system/Screen.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayout.h"

#include <cmath>

namespace tw::test {
namespace {

class Widgets : public EngineTest {
protected:
    // The base fixture is constructed first, so its engine already exists when the canvas object
    // is created here.
    Widgets() {
        canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
    }
    // A control filling the rectangle (screen pixels, y down).
    template <class T>
    T* control(const std::string& name, Rect r) {
        GameObject* go = GameObject::Create(name, &canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        // Anchor and pivot both sit at the top-left corner, so the position is an offset from
        // there. Anchored y grows upward, hence the minus sign: a rectangle at y 100 gets an
        // anchored y of -100 and lands 100 px below the top edge. Canvas units equal pixels only
        // while the canvas scale is 1, as it is until a test changes the reference resolution.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->anchoredPosition = {r.x, -r.y};
        rt->sizeDelta = {r.width, r.height};
        // Added last, so the control finds its rectangle already set.
        return go->AddComponent<T>();
    }
    // Runs the frame that delivers the tap, so callers can check the result straight away. Code
    // that calls Input directly has to run a frame itself.
    void tap(Vec2 at) {
        Input::tap(at);
        engine.frame(0.02f);
    }
    GameObject* canvas;
};

// Follows one stretched panel and a badge in its corner through a change of canvas scale.
// Rectangles are computed from the current anchors and screen size, so no frame is needed between
// a change and its check.
TEST_F(Widgets, AnchorsPivotAndCanvasScalePlaceRectangles) {
    auto* panel = control<Image>("panel", {0, 0, 100, 100})->GetComponent<RectTransform>();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {-40, -20};  // stretched, 20 px in from the sides, 10 from top and bottom
    panel->anchoredPosition = {};
    panel->pivot = {0.5f, 0.5f};
    // The size is the anchored span plus sizeDelta: 1280 - 40 = 1240 wide and 720 - 20 = 700 high.
    // The central pivot splits the difference evenly, which gives the offsets 20 and 10.
    EXPECT_EQ(panel->screenRect(), (Rect{20, 10, 1240, 700}));
    GameObject* badge = GameObject::Create("badge", &panel->transform());
    auto* b = badge->AddComponent<RectTransform>();
    b->anchorMin = b->anchorMax = {1, 1};  // top-right corner of the panel
    b->pivot = {1, 1};
    b->sizeDelta = {50, 30};
    // The panel's right edge is at 20 + 1240 = 1260, and a pivot on the badge's own right edge
    // puts its left side at 1260 - 50 = 1210.
    EXPECT_EQ(b->screenRect(), (Rect{1210, 10, 50, 30}));

    auto* c = canvas->GetComponent<Canvas>();
    c->referenceResolution = {640, 360};  // half the screen: canvas units are 2 px
    EXPECT_FLOAT_EQ(c->scaleFactor(), 2);
    // The inset is in canvas units, so it doubles on screen: (640 - 40) * 2 = 1200 wide, starting
    // at x 40. The badge grows to 100 x 60, and its left side is at 1240 - 100 = 1140.
    EXPECT_EQ(panel->screenRect(), (Rect{40, 20, 1200, 680}));
    EXPECT_EQ(b->screenRect(), (Rect{1140, 20, 100, 60}));
    Screen::setSize(1280, 1440);
    // Width and height now disagree: 1280 / 640 is 2 but 1440 / 360 is 4. At 0 only the width
    // counts.
    c->matchWidthOrHeight = 0;  // follow the width
    EXPECT_FLOAT_EQ(c->scaleFactor(), 2);
}

// Expand keeps the whole reference resolution on screen at any window size:
// the tighter side sets the scale, the other side gets the extra room.
TEST_F(Widgets, AnExpandingCanvasIsNeverSmallerThanItsReferenceResolution) {
    auto* c = canvas->GetComponent<Canvas>();
    c->referenceResolution = {1280, 720};
    c->screenMatchMode = ScreenMatchMode::expand;
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the smaller of width / 1280 and height / 720. For 800x600 these are 0.625 and
    // 0.833, so the canvas is 1280 x 960 units; for 2560x1080 they are 2 and 1.5, so the height
    // decides.
    for (const Case& k : {Case{800, 600, 0.625f}, Case{1024, 640, 0.8f}, Case{1280, 720, 1}, Case{2560, 1080, 1.5f},
                          Case{3840, 2160, 3}, Case{720, 1280, 0.5625f}}) {
        Screen::setSize(k.width, k.height);
        EXPECT_FLOAT_EQ(c->scaleFactor(), k.scale) << k.width << "x" << k.height;
        // The small allowance absorbs float rounding when the screen size is divided by the scale.
        EXPECT_GE(c->size().x, 1280 - 0.01f);
        EXPECT_GE(c->size().y, 720 - 0.01f);
    }
    // Shrink takes the larger ratio instead: 2560 / 1280 = 2 wins over 1080 / 720 = 1.5.
    c->screenMatchMode = ScreenMatchMode::shrink;
    Screen::setSize(2560, 1080);
    EXPECT_FLOAT_EQ(c->scaleFactor(), 2);
}

// Both images cover the same pixels, so the list order alone decides which is on top: the later
// sibling comes later. The canvas object adds no element of its own, hence a size of 2.
TEST_F(Widgets, UiLayoutListsElementsInDrawingOrderWithGroupAlpha) {
    control<Image>("back", {0, 0, 10, 10});
    auto* front = control<Image>("front", {0, 0, 10, 10});
    front->gameObject().AddComponent<CanvasGroup>()->alpha = 0.25f;
    std::vector<UiElement> elements;
    UiLayout::build(elements);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].object->name(), "back");
    EXPECT_FLOAT_EQ(elements[1].alpha, 0.25f);
}

TEST_F(Widgets, TogglesInAGroupAreExclusive) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The batch keeps the toggle from starting up until its group is set.
        engine.beginBatch();
        Toggle* t = control<Toggle>("t" + std::to_string(i), {i * 100.0f, 0, 90, 50});
        t->group = group;
        engine.endBatch();
        // The index is captured by value because the listener runs after the loop variable is
        // gone.
        t->onValueChanged.AddListener([i](bool on) { note("t" + std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(t);
    }
    toggles[0]->setIsOn(true);
    // Toggle 1 covers x 100 to 190, so x 150 hits it. The group switches the old toggle off before
    // the new one reports on, and the journal fixes that order.
    tap({150, 25});
    EXPECT_EQ(journal(), (std::vector<std::string>{"t0 on", "t0 off", "t1 on"}));
    tap({150, 25});  // the one that is on cannot be clicked off
    EXPECT_TRUE(toggles[1]->isOn());
    // Skipping the notification does not skip the group rule: toggle 1 still goes off, while the
    // listener of toggle 2 stays silent.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(count("t2 on"), 0);
}

TEST_F(Widgets, SlidersFollowThePointerAndClampTheirValue) {
    Slider* s = control<Slider>("volume", {100, 100, 200, 20});
    s->minValue = 0.0001f;
    s->onValueChanged.AddListener([](float v) { note("value " + std::to_string(std::lround(v * 100))); });
    // The press alone sets a value: (150 - 100) / 200 is a quarter of the track, noted as 25. Both
    // values are noted although all three events share one frame, so a move does not replace the
    // press before it. The release at the same spot changes nothing and adds no note.
    Input::pointerDown({150, 110});
    Input::pointerMove({400, 110});  // dragged past the end
    Input::pointerUp({400, 110});
    engine.frame(0.02f);
    EXPECT_EQ(journal(), (std::vector<std::string>{"value 25", "value 100"}));
    s->setValue(-3);
    EXPECT_FLOAT_EQ(s->value(), 0.0001f);
    s->wholeNumbers = true;
    s->maxValue = 10;
    // Whole-number sliders round to the nearest value, so 3.6 becomes 4. The maximum is raised
    // first, as 4 would otherwise be clamped.
    s->setValue(3.6f);
    EXPECT_FLOAT_EQ(s->value(), 4);
}

TEST_F(Widgets, DropdownsOpenOnClickAndChooseARow) {
    auto* d = control<Dropdown>("quality", {0, 0, 200, 40});
    d->options = {"Low", "Medium", "High", "Ultra"};
    d->onValueChanged.AddListener([](int v) { note("quality " + std::to_string(v)); });
    tap({100, 20});
    EXPECT_TRUE(d->isExpanded());
    // The list opens right below the 40 px control with rows of the same height, so row 2 spans y
    // 120 to 160 and its middle is 140.
    tap({100, 40 + 2 * 40 + 20});  // third row
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText(), "High");
    tap({100, 20});
    tap({900, 600});  // a click elsewhere only closes the list
    EXPECT_FALSE(d->isExpanded());
    // An index past the end is clamped to the last option and still notifies. Closing the list
    // without a choice left no entry in the journal.
    d->setValue(9);
    EXPECT_EQ(d->value(), 3);
    EXPECT_EQ(journal(), (std::vector<std::string>{"quality 2", "quality 3"}));
}

TEST_F(Widgets, InputFieldsTakeTypedTextWhileFocused) {
    auto* email = control<InputField>("email", {0, 0, 300, 40});
    auto* pin = control<InputField>("pin", {0, 100, 300, 40});
    email->contentType = ContentType::EmailAddress;
    pin->contentType = ContentType::IntegerNumber;
    pin->characterLimit = 4;
    email->onEndEdit.AddListener([](const std::string& t) { note("end " + t); });
    // Nothing has focus yet, so this text is dropped even though the tap follows at once.
    Input::typeText("ignored");
    tap({10, 10});
    Input::typeText("a b@c.d");
    Input::pressKey("backspace");
    engine.frame(0.02f);
    EXPECT_TRUE(email->isFocused());
    tap({10, 110});  // focusing another field ends the edit
    // Refused characters do not count toward the limit: the "x" is dropped first, then "12345" is
    // cut to 4 characters.
    Input::typeText("12x345");
    engine.frame(0.02f);
    EXPECT_EQ(email->text(), "ab@c.");
    EXPECT_EQ(journal(), std::vector<std::string>{"end ab@c."});
    EXPECT_EQ(pin->text(), "1234");
    pin->contentType = ContentType::Password;
    EXPECT_EQ(pin->displayText(), "****");
}

TEST_F(Widgets, CopiesDoNotInheritFocusOrAnOpenList) {
    auto* field = control<InputField>("name", {0, 0, 300, 40});
    auto* list = control<Dropdown>("list", {0, 100, 300, 40});
    list->options = {"a", "b"};
    tap({10, 110});
    // Focus is given by a call because a click on the field would close the open list.
    field->ActivateInputField();
    ASSERT_TRUE(list->isExpanded());
    ASSERT_TRUE(field->isFocused());
    auto* copiedField = Object::Instantiate(field->gameObject())->GetComponent<InputField>();
    auto* copiedList = Object::Instantiate(list->gameObject())->GetComponent<Dropdown>();
    EXPECT_FALSE(copiedField->isFocused());
    EXPECT_FALSE(copiedList->isExpanded());
    EXPECT_EQ(copiedList->options, list->options);
}

TEST_F(Widgets, ImageFillStaysWithinZeroAndOne) {
    auto* bar = control<Image>("health", {0, 0, 10, 10});
    bar->setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    bar->setFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

using RenderAndAudio = EngineTest;

// Renderers with the same material name share one material until material() is called on one of
// them. That call gives b a material of its own, so the later green reaches only a.
TEST_F(RenderAndAudio, SharedMaterialsChangeEveryUserAndInstancesOnlyOne) {
    auto* a = GameObject::Create("a")->AddComponent<Renderer>();
    auto* b = GameObject::Create("b")->AddComponent<Renderer>();
    a->materialName = b->materialName = "RangeIndicator";
    a->sharedMaterial().color = Color(0, 0.59f, 1);
    EXPECT_EQ(b->displayColor(), Color(0, 0.59f, 1));
    b->material().color = Color::red();
    a->sharedMaterial().color = Color::green();
    EXPECT_EQ(a->displayColor(), Color::green());
    EXPECT_EQ(b->displayColor(), Color::red());
}

// A copy of a renderer with a material of its own starts with a copy of that
// material (its colour as it is now), and each changes only itself after.
TEST_F(RenderAndAudio, CopiesOfARendererWithItsOwnMaterialKeepTheirOwn) {
    auto* original = GameObject::Create("original")->AddComponent<Renderer>();
    original->color = Color::white();
    original->material().color = Color::red();
    auto* copy = Object::Instantiate(original->gameObject())->GetComponent<Renderer>();
    EXPECT_EQ(copy->displayColor(), Color::red());
    copy->material().color = Color::green();
    EXPECT_EQ(original->displayColor(), Color::red());
    EXPECT_EQ(copy->displayColor(), Color::green());
    // A renderer that never asked for its own material passes on its plain color field.
    auto* plain = GameObject::Create("plain")->AddComponent<Renderer>();
    plain->color = Color::green();
    EXPECT_EQ(Object::Instantiate(plain->gameObject())->GetComponent<Renderer>()->displayColor(), Color::green());
}

TEST_F(RenderAndAudio, MixerLevelsOutliveTheirObjectAndStayInRange) {
    auto* mixer = GameObject::Create("mixer")->AddComponent<AudioMixer>();
    EXPECT_TRUE(mixer->SetFloat("masterVol", 20 * std::log10(0.5f)));
    // Minus infinity is accepted and stored as the minimum level, while NaN is refused and leaves
    // no entry behind.
    EXPECT_TRUE(mixer->SetFloat("sfxVol", -INFINITY));  // a slider at 0
    EXPECT_FALSE(mixer->SetFloat("musicVol", NAN));
    Object::Destroy(&mixer->gameObject());
    engine.frame(0.02f);
    // Reading through a second mixer shows that the levels are not kept in the component.
    auto* again = GameObject::Create("mixer")->AddComponent<AudioMixer>();
    float db = 0;
    ASSERT_TRUE(again->GetFloat("masterVol", db));
    EXPECT_NEAR(db, -6.0206f, 1e-3f);
    ASSERT_TRUE(again->GetFloat("sfxVol", db));
    EXPECT_FLOAT_EQ(db, AudioMixer::minimumDecibels);
    EXPECT_FALSE(again->GetFloat("musicVol", db));
}

TEST_F(RenderAndAudio, SourcesPlayOnEnableAndStopWhenDisabled) {
    // Playback begins when the batch ends, so clip, loop and playOnAwake must be set before that.
    engine.beginBatch();
    auto* music = GameObject::Create("music")->AddComponent<AudioSource>();
    music->clip = "menu_theme";
    music->loop = true;
    music->playOnAwake = true;
    engine.endBatch();
    EXPECT_TRUE(music->isPlaying());
    music->PlayOneShot("click");
    // The cast is unchecked and relies on the fixture's engine using the silent backend, which
    // records clips in starting order, one-shots included.
    auto& silent = static_cast<SilentAudioBackend&>(engine.audio().backend());
    EXPECT_EQ(silent.started(), (std::vector<std::string>{"menu_theme", "click"}));
    music->setEnabled(false);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(RenderAndAudio, OneShotParticlesStopAfterTheirDuration) {
    auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    fx->duration = 0.5f;
    EXPECT_TRUE(fx->isPlaying());  // playOnAwake
    engine.runFor(0.5);
    EXPECT_FALSE(fx->isPlaying());
    // Four durations pass without an end once looping is on. Play() is needed because the first
    // run has already stopped.
    fx->loop = true;
    fx->Play();
    engine.runFor(2.0);
    EXPECT_TRUE(fx->isPlaying());
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
}

}  // namespace
}  // namespace tw::test

/*
 * Builds a demo level and a HUD out of ordinary engine objects, runs them for 30 frames in a
 * hidden window and saves a screenshot. The helpers object, widget and label each create one
 * GameObject with its components, and buildWorld and buildHud combine them into the scene. None of
 * them receives the engine, so runEngineScene constructs it before calling the builders. World
 * objects lie on the x-z plane in world units, while HUD widgets are placed in canvas units
 * relative to their parents.
 */
#include "EngineScene.h"

#include <iostream>

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/sdl/WindowedRun.h"

using namespace tw;

namespace {

// The order values used below rise from path 0 through spot 1, tower 2, ant 3 and range 4 to cake
// 5, which settles how pieces at the same place overlap. The renderer is returned so that a caller
// can go on to set its colour.
Renderer* object(const std::string& name, Vec3 at, const std::string& sprite, Vec2 size, int order,
                 float yaw = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(at);
    go->transform().setEulerAngles({0, yaw, 0});
    auto* r = go->AddComponent<Renderer>();
    r->sprite = sprite;
    r->size = size;
    r->sortingOrder = order;
    return r;
}

// Both anchors are the same point of the parent, given as fractions with y upwards, so size is the
// widget's full size. With position as the centre, Top at {230, -40} and 420 by 60 starts 20 units
// from the left edge and 10 below the top.
GameObject* widget(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

// The text gets a child object of its own, stretched over the parent by anchors from {0, 0} to {1,
// 1} with no size added. Alignment therefore works within the parent's whole rectangle.
Text* label(GameObject* parent, const std::string& text, int size, Color colour, TextAnchor align) {
    GameObject* go = GameObject::Create(parent->name() + " Label", &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = colour;
    t->bold = true;
    t->alignment = align;
    return t;
}

void buildWorld() {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 6;
    // Three runs of tiles: 21 along z = 2, 5 down x = 10 and 20 back along z = -3. The corners at
    // {10, 2} and {10, -3} belong to the first and second run, so no tile is laid twice.
    for (int x = -10; x <= 10; ++x) object("Path", {static_cast<float>(x), 0, 2}, "path", {1, 1}, 0);
    for (int z = -3; z <= 1; ++z) object("Path", {10, 0, static_cast<float>(z)}, "path", {1, 1}, 0);
    for (int x = -10; x <= 9; ++x) object("Path", {static_cast<float>(x), 0, -3}, "path", {1, 1}, 0);
    object("Cake", {-8.5f, 0, -3}, "cake", {2.2f, 2.2f}, 5);
    const char* towers[] = {"tower_slipper:1", "tower_boot:2", "tower_mag:3", "tower_flu:1", "tower_tapflu:2", "tower_poison:3"};
    for (int i = 0; i < 6; ++i) {
        // Six places 3 units apart, from x = -7.5 to 7.5. Spot and tower share the position and
        // are told apart by their sorting order.
        Vec3 at{-7.5f + 3 * static_cast<float>(i), 0, -0.5f};
        object("Spot", at, "spot_free", {1.1f, 1.1f}, 1);
        object("Tower", at, towers[i], {1, 1}, 2, static_cast<float>(i) * 40 - 60);
    }
    object("Locked", {8, 0, 4}, "spot_locked", {1.1f, 1.1f}, 1);
    const char* ants[] = {"ant", "ant_armoured", "ant_fast", "ant_golden", "ant_icy", "ant_fiery", "ant", "ant"};
    for (int i = 0; i < 8; ++i) object("Ant", {-9.0f + 2.3f * static_cast<float>(i), 0, 2}, ants[i], {0.8f, 0.8f}, 3, 90);
    // Centred on the third tower: -7.5 + 3 * 2 = -1.5.
    auto* range = object("Range", {-1.5f, 0, -0.5f}, "range", {6, 6}, 4);
    range->color = Color(0, 0.59f, 1, 1);
    auto* beam = GameObject::Create("Beam", &GameObject::Find("Tower")->transform());
    auto* line = beam->AddComponent<LineRenderer>();
    line->width = 0.12f;
    line->color = Color(1, 0.75f, 0.25f, 1);
    // From just beside the third tower to the fourth ant, at -9 + 2.3 * 3 = -2.1. The light below
    // sits on the same ant.
    line->positions = {{-1.5f, 0, -0.3f}, {-2.1f, 0, 2}};
    auto* fx = GameObject::Create("Hit");
    fx->transform().setPosition({4.7f, 0, 2});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->size = 1.2f;
    // Looping keeps the effect from running out before the last frame.
    ps->loop = true;
    auto* light = GameObject::Create("Glow");
    light->transform().setPosition({-2.1f, 0, 2});
    light->AddComponent<Light>()->color = Color(1, 0.8f, 0.3f, 1);
}

void buildHud() {
    GameObject* canvas = GameObject::Create("Canvas");
    // The same size as the window in runEngineScene, so one canvas unit is one pixel there.
    canvas->AddComponent<Canvas>()->referenceResolution = {1280, 720};
    GameObject* top = widget(canvas, "Top", {0, 1}, {230, -40}, {420, 60});
    top->AddComponent<Image>()->sprite = "ui_panel";
    auto* coin = widget(top, "Coin", {0, 0.5f}, {35, 0}, {40, 40})->AddComponent<Image>();
    coin->sprite = "icon_coin";
    // The inner widget has no graphic; it gives the label a box to fill.
    label(widget(top, "Coins", {0, 0.5f}, {110, 0}, {100, 40}), "1250", 24, Color(0.17f, 0.1f, 0.07f, 1), TextAnchor::MiddleLeft);
    widget(top, "Cakes", {0, 0.5f}, {215, 0}, {40, 40})->AddComponent<Image>()->sprite = "icon_cake";
    label(widget(top, "CakeCount", {0, 0.5f}, {280, 0}, {80, 40}), "12", 24, Color(0.17f, 0.1f, 0.07f, 1), TextAnchor::MiddleLeft);
    GameObject* play = widget(canvas, "Pause", {1, 1}, {-60, -40}, {90, 56});
    play->AddComponent<Image>()->color = Color(0.25f, 0.66f, 0.96f, 1);
    play->AddComponent<Button>();
    label(play, "II", 26, Color::white(), TextAnchor::MiddleCenter);
    GameObject* panel = widget(canvas, "Panel", {1, 0}, {-200, 190}, {360, 330});
    panel->AddComponent<Image>()->sprite = "ui_panel";
    label(widget(panel, "Title", {0.5f, 1}, {0, -30}, {300, 40}), "Settings", 26, Color(0.42f, 0.24f, 0.15f, 1), TextAnchor::MiddleCenter);
    auto* volume = widget(panel, "Volume", {0.5f, 1}, {0, -80}, {280, 30})->AddComponent<Slider>();
    volume->setValue(0.6f);
    auto* toggle = widget(panel, "Toggle", {0.5f, 1}, {-120, -125}, {30, 30})->AddComponent<Toggle>();
    toggle->setIsOn(true);
    label(widget(panel, "ToggleText", {0.5f, 1}, {10, -125}, {220, 30}), "Show range", 18, Color(0.17f, 0.1f, 0.07f, 1), TextAnchor::MiddleLeft);
    auto* quality = widget(panel, "Quality", {0.5f, 1}, {0, -175}, {280, 40})->AddComponent<Dropdown>();
    quality->options = {"Low", "Medium", "High", "Ultra"};
    // The index counts from zero into the options set above, so 2 shows "High".
    quality->setValue(2);
    auto* email = widget(panel, "Email", {0.5f, 1}, {0, -230}, {280, 40})->AddComponent<InputField>();
    email->placeholder = "E-mail address";
    GameObject* ok = widget(panel, "Ok", {0.5f, 0}, {0, 40}, {160, 50});
    ok->AddComponent<Button>();
    label(ok, "OK", 24, Color::white(), TextAnchor::MiddleCenter);
    GameObject* faded = widget(canvas, "Faded", {0, 0}, {170, 60}, {300, 70});
    // Half opacity set on the group rather than in the bar's own colour.
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* bar = faded->AddComponent<Image>();
    bar->sprite = "ui_bar";
    bar->type = ImageType::Filled;
    bar->setFillAmount(0.7f);
}

}  // namespace

// Returns the backend's exit code unchanged; the success line is printed for code 0 alone, and the
// backend gets std::cerr for its messages.
int runEngineScene(const std::string& out) {
    Engine engine;
    buildWorld();
    buildHud();
    sdl::WindowedRun run;
    run.window = {.title = "Engine scene", .width = 1280, .height = 720, .vsync = false, .hidden = true};
    run.assets = TARTWALL_ASSET_DIR;
    run.frames = 30;
    run.screenshot = out;
    int code = sdl::runWindowed(engine, run, std::cerr);
    if (code == 0) std::cout << "wrote " << out << '\n';
    return code;
}

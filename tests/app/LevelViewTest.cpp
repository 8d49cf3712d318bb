// The level view reads the world from the renderers alone. What it finds must
// be what a walk over every object finds, in the order the objects were
// made: whether the renderers started or still wait for their Start, after
// objects are shown, hidden, destroyed or given another sprite.
#include "app/LevelView.h"
#include "enemies/AntKinds.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "tests/support/GameTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tw {
namespace {

std::string goldenSprite() {
    for (const AntKind& kind : antKinds)
        if (kind.golden) return std::string(kind.sprite);
    return {};
}

struct Seen {
    float x;
    bool golden;
    bool operator==(const Seen&) const = default;
};

// What a player sees, by the view's own rules, from a walk over every object:
// the first renderer of an active object (not a prototype, not being
// destroyed), if enabled; ghosts (see-through) are no ants.
const Renderer* drawnByWalk(const GameObject& o) {
    if (o.isPrototype() || o.isBeingDestroyed() || !o.activeInHierarchy()) return nullptr;
    const Renderer* r = o.GetComponent<Renderer>();
    return r && r->enabled() ? r : nullptr;
}

std::vector<Seen> antsByWalk(bool goldenOnly) {
    std::vector<Seen> ants;
    for (const GameObject* o : Engine::current().objects()) {
        const Renderer* r = drawnByWalk(*o);
        if (!r || !r->sprite.str().starts_with("ant") || r->displayColor().a < 0.9f) continue;
        const bool golden = r->sprite == goldenSprite();
        if (golden || !goldenOnly) ants.push_back({o->transform().position().x, golden});
    }
    return ants;
}

std::vector<float> spotsByWalk() {
    std::vector<float> spots;
    for (const GameObject* o : Engine::current().objects())
        if (const Renderer* r = drawnByWalk(*o); r && r->sprite == "spot_free") spots.push_back(o->transform().position().x);
    return spots;
}

std::vector<Seen> seen(const std::vector<LevelView::Ant>& ants) {
    std::vector<Seen> out;
    for (const LevelView::Ant& a : ants) out.push_back({a.position.x, a.golden});
    return out;
}

std::vector<float> seen(const std::vector<LevelView::Spot>& spots) {
    std::vector<float> out;
    for (const LevelView::Spot& s : spots) out.push_back(s.position.x);
    return out;
}

// The level screen as the view finds it, by name: the first active
// "Canvas", if it holds the counters and the palette.
GameObject* levelCanvasByName() {
    GameObject* canvas = GameObject::Find("Canvas");
    return canvas && canvas->transform().Find("HUD/Coins") && canvas->transform().Find("Palette") ? canvas : nullptr;
}

class LevelViewTest : public GameTest {
protected:
    LevelViewTest() : canvas(levelScreen("Canvas")) {}

    static GameObject* levelScreen(const char* name) {
        GameObject* screen = GameObject::Create(name);
        GameObject* hud = GameObject::Create("HUD", &screen->transform());
        GameObject::Create("Coins", &hud->transform())->AddComponent<Text>()->text = "12";
        GameObject::Create("Palette", &screen->transform());
        return screen;
    }

    // A world thing at (x, 0, 0) drawn with `sprite`.
    static Renderer& thing(const std::string& sprite, float x, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create("Thing", parent ? &parent->transform() : nullptr);
        o->transform().setPosition({x, 0, 0});
        Renderer* r = o->AddComponent<Renderer>();
        r->sprite = sprite;
        return *r;
    }

    // The view now, and again after a frame in which every renderer started.
    void expectSameAsWalk(const std::string& when) {
        for (const char* phase : {" (not started)", " (a frame later)"}) {
            ASSERT_TRUE(view.read()) << when << phase;
            EXPECT_EQ(seen(view.ants), antsByWalk(false)) << when << phase;
            EXPECT_EQ(seen(view.spots), spotsByWalk()) << when << phase;
            ASSERT_TRUE(view.glance()) << when << phase;
            EXPECT_EQ(seen(view.ants), antsByWalk(true)) << when << phase;
            engine.runFrames(1);
        }
    }

    Engine engine;
    GameObject* canvas;
    LevelView view;
};

TEST_F(LevelViewTest, FindsWhatAWalkOverEveryObjectFinds) {
    const std::string golden = goldenSprite();
    GameObject* shownLate = &thing(golden, 1).gameObject();  // made first, started last
    shownLate->SetActive(false);
    Renderer& ant = thing("ant_red", 2);
    thing(golden, 3);
    Renderer& ghost = thing("ant_red", 4);
    ghost.color.a = 0.5f;
    thing("spot_free", 5);
    Renderer& pathFirst = thing("path", 6);  // its second renderer draws nothing
    pathFirst.gameObject().AddComponent<Renderer>()->sprite = "ant_red";
    GameObject* hiddenParent = GameObject::Create("Hidden");
    hiddenParent->SetActive(false);
    thing(golden, 7, hiddenParent);
    Renderer& lawn = thing("lawn", 8);
    GameObject* spotLate = &thing("spot_free", 9).gameObject();
    spotLate->SetActive(false);
    Renderer& prototype = *engine.createPrototype("Template")->AddComponent<Renderer>();
    prototype.sprite = golden;
    expectSameAsWalk("at first");

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"an object made first is shown last", [&] { shownLate->SetActive(true); }},
        {"a spot made early is shown", [&] { spotLate->SetActive(true); }},
        {"a parent is shown", [&] { hiddenParent->SetActive(true); }},
        {"a renderer is disabled", [&] { ant.setEnabled(false); }},
        {"it is enabled again", [&] { ant.setEnabled(true); }},
        {"the first of two renderers is disabled", [&] { pathFirst.setEnabled(false); }},
        {"a ghost turns solid", [&] { ghost.color.a = 1; }},
        {"a lawn tile becomes a golden ant", [&] { lawn.sprite = golden; }},
        {"an ant is made", [&] { thing(golden, 0.5f); }},
        {"an ant is destroyed", [&] { Object::Destroy(&ant.gameObject()); }},
        {"an object is hidden", [&] { shownLate->SetActive(false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        expectSameAsWalk(what);
    }
}

// The view keeps the canvas it found while no object is renamed, shown or
// hidden (a copy, made later, comes after it); each change here can make a
// search by name answer otherwise.
TEST_F(LevelViewTest, FindsTheCanvasASearchByNameFinds) {
    GameObject* later = levelScreen("Board");  // made after the canvas
    GameObject* bare = GameObject::Create("Bare");  // a canvas without counters or palette
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing changed", [] {}},
        {"a copy of the canvas is made", [&] { Object::Instantiate(*canvas); }},
        {"a later object is named Canvas", [&] { later->setName("Canvas"); }},
        {"the canvas is hidden", [&] { canvas->SetActive(false); }},
        {"it is shown again", [&] { canvas->SetActive(true); }},
        {"it is renamed", [&] { canvas->setName("Old"); }},
        {"it gets its name back", [&] { canvas->setName("Canvas"); }},
        {"its parent is hidden", [&] { canvas->transform().SetParent(&bare->transform()); bare->SetActive(false); }},
        {"the parent is shown", [&] { bare->SetActive(true); }},
        {"the canvas is destroyed", [&] { Object::Destroy(canvas); }},
        {"an object without counters is named Canvas", [&] { bare->setName("Canvas"); }},
        {"the last one with counters is hidden", [&] { later->SetActive(false); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        for (const char* phase : {" (now)", " (a frame later)"}) {
            GameObject* expected = levelCanvasByName();
            EXPECT_EQ(view.read() ? view.canvas : nullptr, expected) << what << phase;
            EXPECT_EQ(view.glance() ? view.canvas : nullptr, expected) << what << phase;
            engine.runFrames(1);
        }
    }
}

}  // namespace
}  // namespace tw

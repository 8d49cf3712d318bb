#pragma once
// What the screen of a level shows a player, read from what is drawn and
// nothing else: the counters of the top bar, the palette's buttons with their
// prices and whether they can be pressed, the build spots (a dark spot is a
// locked one), the towers standing on them with their stars, the path tiles,
// the ants, and the texts of the message, tower and unlock panels (and the
// tutorial level's pages and sign panel).
//
// It knows the layout of the level screen as a player does after one look:
// the canvas "Canvas" with the top bar "HUD" (coins in "Coins", cakes in
// "Cakes"), the palette "Palette" (one button per tower kind, its price in the
// child "Price"), the panels "MessagePanel", "TowerPanel", "UnlockPanel" and
// the end-of-level panel "GameOver". World things are told apart by their
// look: sprites "spot_free", "path", "tower_KIND_base:STARS", "ant..." and
// the golden kind's sprite (enemies/AntKinds.h) for the golden ant.

#include "app/NamePath.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Engine;
class RectTransform;
class Renderer;

class LevelView {
public:
    // A button that cannot be pressed is only that: its price and point are left empty.
    struct PaletteButton {
        std::string name;  // the button's name: "Slipper", "Boot", ...
        int price = 0;
        bool usable = false;  // drawn as pressable
        // The screen point to press, laid out when asked (a palette is read
        // at every think step and pressed at few): ask it before the next frame.
        Vec2 at() const;

    private:
        friend class LevelView;
        Ref<RectTransform> rect_;
    };
    struct Spot {
        Vec3 position;
        bool locked = false;
        std::string_view tower;  // kind of the tower standing here ("slipper", ...; in its sprite's interned text); empty when free
        int stars = 0;      // the tower's level as its stars show it
        int reach = 0;      // path tiles within reach of a tower standing here
        bool partners = false;  // the tower stands on the co-op partner's tinted base
    };
    struct Ant {
        Vec3 position;
        bool golden = false;
    };
    // Where a panel and its parts lie below the canvas (an empty path: the panel has no such part).
    struct PanelPaths {
        NamePath panel, text, accept, dismiss;
    };
    // A hidden panel is only that: its text and points are left empty.
    struct Panel {
        bool shown = false;
        std::string text;   // the message, the upgrade price or the unlock question
        Vec2 accept;        // Upgrade or Yes
        Vec2 dismiss;       // the close button, or No
    };

    // How far from a spot a path tile counts as within reach.
    static constexpr float reachRadius = 3.5f;

    // Reads the screen; false (and nothing else filled) when no level is shown.
    // A view read again reuses its lists, and keeps the spots' reach while the
    // same level is shown (spots and path tiles stay where they are drawn).
    bool read();
    // A glance between two reads: which level is shown (false when none),
    // whether it is over, and the golden ants on it (the ones a tap is for);
    // everything else stays as the last read found it.
    bool glance();

    GameObject* canvas = nullptr;  // tells one level screen from the next
    bool gameOver = false;
    int coins = 0;
    int cakes = 0;
    std::vector<PaletteButton> palette;
    std::vector<Spot> spots;
    std::vector<Ant> ants;
    Panel message, tower, unlock;
    // The tutorial's pages (accept: Continue once it can be pressed, else Next)
    // and its one-time sign panel (accept: back to the game).
    Panel tutorial, sign;

    const PaletteButton* button(std::string_view name) const;
    // Whether a UI element that catches the pointer lies at this screen point.
    static bool underUi(Vec2 screen);
    // The first whole number in a text (with its minus sign, held within int), or -1 when there is none.
    static int numberIn(std::string_view text);

private:
    bool findLevel();
    GameObject* findCanvas();
    void readPanels();
    Panel readPanel(const PanelPaths& paths) const;
    void readPalette();
    void readWorld();
    // The renderer a player sees on `o`, or nullptr when nothing of it is drawn.
    static const Renderer* drawn(const GameObject& o);
    // Fills seen_: the renderers drawn now whose sprite is `wanted`, in the
    // order their objects were made (the order of Engine::objects()).
    template <class Wanted>
    void collectDrawn(Wanted wanted);
    void noteAnt(const Renderer& drawn, const Vec3& at);
    void measureReach();

    struct Tower {
        Vec3 position;
        std::string_view kind;  // in the sprite's interned text, kept for the program's life
        int stars = 1;
        bool partners = false;
    };
    static bool readTower(const Renderer& drawn, const Vec3& at, Tower& out);
    struct Seen {
        std::uint64_t sequence;  // its object's
        const Renderer* renderer;
    };
    std::vector<Seen> seen_;
    std::vector<Vec3> path_;
    std::vector<Tower> towers_;
    Ref<GameObject> canvasFound_;  // what findCanvas found last, in canvasEngine_
    const Engine* canvasEngine_ = nullptr;
    std::uint64_t canvasChanges_ = 0;  // GameObject::findChanges() then
    Ref<GameObject> reachCanvas_;  // the level the spots' reach was measured in
    std::vector<int> reach_;       // per spot, in the order they are drawn
};

}  // namespace tw

#pragma once
// A player for the level on screen (tartwall --autoplay, the level tests).
// It reads only what the screen shows (LevelView) and acts only by pressing
// the pointer where things are drawn, as a player with a mouse would: the
// palette's buttons, the build spots, the towers, the buttons of the panels
// and the ants. It keeps a player's memory of the level: the upgrade price a
// tower showed, which towers answered that they cannot be upgraded, which
// kinds refused to be built again.
//
// It looks at the screen every lookSeconds of real time, as a glance, and
// acts only at a look. The strategy, one press per think step (every
// thinkSeconds of real time):
//  1. Panels first. A message is read and closed. An open tower panel is
//     answered with Upgrade when the price it shows is affordable, else it is
//     closed. An open unlock question is answered Yes when its price is in
//     coins and affordable, else No (cakes are kept).
//  2. While a free spot is left, the next kind of the build rotation whose
//     palette button can be pressed is built on the free spot that reaches
//     the most path tiles, as soon as the coin counter shows its price; the
//     autoplayer saves up for it meanwhile, except while fewer than
//     thinDefence towers stand and ants are on screen: then it builds the
//     cheapest kind it can afford now. While a golden ant is on screen, one
//     tap bellows comes first if its button can be pressed and the cakes pay
//     for it.
//  3. With every free spot taken, the locked spot reaching the most path is
//     unlocked when the coins cover the price it asked last (the first
//     question shows the price).
//  4. Else the tower with the fewest stars (then the one reaching the most
//     path) is pressed and upgraded (in the co-op level not the partner's
//     towers, which stand on a tinted base: upgrading one would take it over); the autoplayer waits until the coins
//     cover the price that tower showed last. Tap bellows, upgraded with
//     cakes, are left as they are.
// Beside the think steps, a golden ant on screen (towers cannot hurt it) is
// tapped, at most once every tapSeconds; other ants are left to the towers.
// Nothing is done while the end-of-level panel is shown.

#include "app/LevelView.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "towers/TowerKinds.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace tw {

class Autoplayer : public Behaviour {
public:
    static constexpr float lookSeconds = 0.05f;
    static constexpr float thinkSeconds = 0.25f;
    static constexpr float tapSeconds = 0.3f;
    // Below this many towers the autoplayer builds what it can afford now.
    static constexpr int thinDefence = 3;
    // Tower kinds (towerKinds), built in this order over and over.
    static constexpr std::array<std::string_view, 8> rotation = {"slipper", "slipper", "mag", "slipper",
                                                                 "boot",    "slipper", "flu", "poison"};

    // A new object that survives scene loads, carrying an autoplayer.
    static Autoplayer& start();

    void Update();

private:
    void forgetLevel();
    void think(const LevelView& view);
    bool answerPanels(const LevelView& view);
    bool tapGoldenAnt(const LevelView& view);
    bool build(const LevelView& view);
    bool upgrade(const LevelView& view);
    bool unlock(const LevelView& view);
    std::string_view nextKind(const LevelView& view) const;
    std::string_view cheapestAffordable(const LevelView& view) const;
    bool usable(const LevelView& view, std::string_view kind) const;
    void pressPalette(const LevelView::PaletteButton& button);
    void pressWorld(const Vec3& at);
    static void press(Vec2 screen);
    static int bestSpot(const LevelView& view, bool (*wanted)(const LevelView::Spot&));

    LevelView view_;           // the last look at the screen
    Ref<GameObject> level_;    // the level canvas the memory below belongs to
    double nextLook_ = 0, nextThink_ = 0, nextTap_ = 0;
    std::string chosen_;       // palette kind chosen last (the build manager keeps it)
    int built_ = 0;            // towers seen built, the position in the rotation
    int standing_ = 0;         // towers standing at the last look
    int asked_ = -1;           // spot whose tower panel or unlock question was asked for
    std::string lastBuilt_;    // kind of the last build press, for a refusal message
    std::map<int, int> upgradePrice_;  // spot -> price its tower showed
    std::set<int> finished_;   // spots whose tower cannot be upgraded further
    std::set<std::string, std::less<>> refused_;  // kinds refused at their build limit
    int unlockPrice_ = 0;
    bool unlockInCakes_ = false;
};

}  // namespace tw

/*
 * Plays a level by reading the screen into a LevelView and answering with pointer taps. Update
 * paces itself with three clocks, for looks, think steps and golden ant taps, and hands the view
 * to think, which tries panels, building, unlocking and upgrading in that order and stops at the
 * first that takes the step. A press is answered in a later step by a panel or message, so asked_,
 * chosen_ and lastBuilt_ carry what was pressed from one step to the next. This memory belongs to
 * one level canvas and is dropped when the canvas changes.
 */
#include "app/Autoplayer.h"

#include "platform/object/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace tw {
namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool freeSpot(const LevelView::Spot& s) { return !s.locked && s.tower.empty(); }
bool lockedSpot(const LevelView::Spot& s) { return s.locked; }

// The palette button of a tower kind.
constexpr std::string_view buttonOf(std::string_view kind) { return findTowerKind(kind)->button; }

// Towers upgraded with cakes are left as they are.
bool paidInCakes(std::string_view kind) {
    const TowerKind* row = findTowerKind(kind);
    return row && row->paidInCakes;
}

// The kind built against golden ants: tap bellows.
constexpr const TowerKind& goldenAntTower() {
    for (const TowerKind& kind : towerKinds)
        if (kind.againstGoldenAnts) return kind;
    // goldenAntKind calls this in a constant expression, where reaching the throw is a compile
    // error: a table without such a kind fails the build.
    throw "no tower kind hurts golden ants";
}

// The palette button's name, for looking up price and usability; a standing tower is compared with
// the row's name instead, as in nextKind.
constexpr std::string_view goldenAntKind = goldenAntTower().button;

// By name, not through findTowerKind's pointer: under AddressSanitizer GCC
// cannot compare a global's address with null in a constant expression.
static_assert(std::ranges::all_of(Autoplayer::rotation,
                                  [](std::string_view kind) {
                                      return std::ranges::any_of(towerKinds,
                                                                 [&](const TowerKind& row) { return row.name == kind; });
                                  }),
              "the build rotation names tower kinds");

// Whether a step kept every `period` seconds is due at `now`. The next one is
// planned a period after this one was due (not after `now`), so steps taken
// only at looks still come every period on average.
bool due(double& next, double now, double period) {
    if (now < next) return false;
    // With a period of 0.25, a step due at 1.0 but taken at 1.1 puts the next at 1.25. After a
    // stall until 5.0 the max gives 5.0, so one step follows early instead of a backlog of
    // sixteen.
    next = std::max(next + period, now);
    return true;
}

}  // namespace

Autoplayer& Autoplayer::start() {
    GameObject* holder = GameObject::Create("Autoplayer");
    SceneManager::DontDestroyOnLoad(holder);
    return *holder->AddComponent<Autoplayer>();
}

void Autoplayer::Update() {
    const double now = Time::unscaledTime();
    if (!due(nextLook_, now, lookSeconds)) return;
    // Only tested here: nextTap_ moves on when a tap was made, so with no ant to tap the tap stays
    // due and the next look checks again.
    const bool tapDue = now >= nextTap_;
    const bool thinkDue = due(nextThink_, now, thinkSeconds);
    if (!tapDue && !thinkDue) return;
    // Taps need only the golden ants: a look without a think step is a glance.
    if (!(thinkDue ? view_.read() : view_.glance())) return;
    if (level_.get() != view_.canvas) {
        forgetLevel();
        level_ = view_.canvas;
    }
    if (view_.gameOver) return;
    if (tapDue && tapGoldenAnt(view_)) nextTap_ = now + tapSeconds;
    if (thinkDue) think(view_);
}

void Autoplayer::forgetLevel() {
    chosen_.clear();
    built_ = standing_ = 0;
    asked_ = -1;
    lastBuilt_.clear();
    upgradePrice_.clear();
    finished_.clear();
    refused_.clear();
    // Zero lets unlock press a locked spot before any price is known; the question that opens
    // supplies it.
    unlockPrice_ = 0;
    unlockInCakes_ = false;
}

void Autoplayer::think(const LevelView& view) {
    const int standing = static_cast<int>(
        std::count_if(view.spots.begin(), view.spots.end(), [](const LevelView::Spot& s) { return !s.tower.empty(); }));
    // Building is seen, not assumed: going from 3 towers to 4 moves the rotation on by one, while
    // a press that built nothing leaves it. A tower that disappears lowers standing_ but does not
    // turn built_ back.
    if (standing > standing_) built_ += standing - standing_;
    standing_ = standing;
    if (answerPanels(view)) return;
    if (build(view) || unlock(view)) return;
    upgrade(view);
}

bool Autoplayer::answerPanels(const LevelView& view) {
    for (const LevelView::Panel* page : {&view.tutorial, &view.sign}) {
        if (page->shown) {
            press(page->accept);  // read on: the next page, the last one's Continue, back to the game
            return true;
        }
    }
    if (view.message.shown) {
        const std::string& text = view.message.text;
        if (contains(text, "limit") && !lastBuilt_.empty()) {
            // lastBuilt_ holds a palette button name, the same key usable looks up in refused_, so
            // the kind is passed over for the rest of the level.
            refused_.insert(lastBuilt_);
        } else if (asked_ >= 0 && (contains(text, "can not be upgraded") || contains(text, "Must purchase"))) {
            finished_.insert(asked_);
        }
        asked_ = -1;
        chosen_.clear();  // closing the message also drops the chosen kind
        press(view.message.dismiss);
        return true;
    }
    if (view.tower.shown) {
        const int price = LevelView::numberIn(view.tower.text);
        // asked_ stays set after the accept press, so a refusal message can mark this spot
        // finished. Closing stores the price instead: shown 120 with 80 coins, upgrade does not
        // press the tower again until 120 are there. A panel that was not asked for is closed.
        if (asked_ >= 0 && price >= 0 && view.coins >= price) {
            upgradePrice_.erase(asked_);  // the next level of the tower has its own price
            press(view.tower.accept);     // a refusal comes back as a message
        } else {
            if (asked_ >= 0 && price >= 0) upgradePrice_[asked_] = price;
            asked_ = -1;
            press(view.tower.dismiss);
        }
        return true;
    }
    if (view.unlock.shown) {
        unlockPrice_ = LevelView::numberIn(view.unlock.text);
        unlockInCakes_ = contains(view.unlock.text, "Cakes");
        // Worked out before asked_ is cleared. Price and currency are kept whatever the answer,
        // for unlock to test before it asks again.
        const bool wanted = asked_ >= 0 && !unlockInCakes_ && view.coins >= unlockPrice_;
        asked_ = -1;
        press(wanted ? view.unlock.accept : view.unlock.dismiss);
        return true;
    }
    return false;
}

bool Autoplayer::tapGoldenAnt(const LevelView& view) {
    for (const LevelView::Ant& ant : view.ants) {
        if (!ant.golden) continue;
        const Vec2 at = Input::screenPointOf(ant.position);
        if (LevelView::underUi(at)) continue;
        press(at);
        return true;
    }
    return false;
}

// A kind not yet chosen takes two steps, the palette press and then the spot press. Returning true
// without a press means saving up, which keeps unlock and upgrade from spending the coins.
bool Autoplayer::build(const LevelView& view) {
    const int spot = bestSpot(view, freeSpot);
    std::string_view kind = nextKind(view);
    if (spot < 0 || kind.empty()) return false;
    const int purse = kind == goldenAntKind ? view.cakes : view.coins;
    // The lookup cannot be null: nextKind returns kinds that passed usable, which needs a button
    // on the palette.
    if (purse < view.button(kind)->price) {
        // Saving up for it, unless the defence is still thin, ants are coming
        // and a cheaper kind can be had now.
        const bool thin = standing_ < thinDefence && !view.ants.empty();
        kind = thin ? cheapestAffordable(view) : std::string_view();
        if (kind.empty()) return true;
    }
    const LevelView::PaletteButton& button = *view.button(kind);
    if (chosen_ != kind) {
        pressPalette(button);
        return true;
    }
    lastBuilt_ = std::string(kind);
    asked_ = -1;
    pressWorld(view.spots[spot].position);
    return true;
}

std::string_view Autoplayer::nextKind(const LevelView& view) const {
    const bool goldenAntShown = std::any_of(view.ants.begin(), view.ants.end(), [](const auto& a) { return a.golden; });
    const bool tapBellowsStands = std::any_of(view.spots.begin(), view.spots.end(),
                                              [](const LevelView::Spot& s) { return s.tower == goldenAntTower().name; });
    if (goldenAntShown && !tapBellowsStands && usable(view, goldenAntKind) &&
        view.cakes >= view.button(goldenAntKind)->price)
        return goldenAntKind;
    for (std::size_t i = 0; i < rotation.size(); ++i) {
        // With 10 towers built the search starts at 10 % 8 = 2, "mag", and moves on to "slipper"
        // at 3 if mag cannot be used.
        const std::string_view kind = buttonOf(rotation[(static_cast<std::size_t>(built_) + i) % rotation.size()]);
        if (usable(view, kind)) return kind;
    }
    return {};
}

std::string_view Autoplayer::cheapestAffordable(const LevelView& view) const {
    const LevelView::PaletteButton* cheapest = nullptr;
    for (const LevelView::PaletteButton& b : view.palette) {
        // The golden ant kind is paid in cakes, so its price must not be compared with coins.
        if (!usable(view, b.name) || b.name == goldenAntKind || b.price > view.coins) continue;
        if (!cheapest || b.price < cheapest->price) cheapest = &b;
    }
    return cheapest ? std::string_view(cheapest->name) : std::string_view();
}

bool Autoplayer::usable(const LevelView& view, std::string_view kind) const {
    const LevelView::PaletteButton* b = view.button(kind);
    return b && b->usable && !refused_.count(kind);
}

bool Autoplayer::upgrade(const LevelView& view) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(view.spots.size()); ++i) {
        const LevelView::Spot& s = view.spots[static_cast<std::size_t>(i)];
        if (s.tower.empty() || s.partners || paidInCakes(s.tower) || finished_.count(i)) continue;
        if (best < 0) {
            best = i;
            continue;
        }
        const LevelView::Spot& b = view.spots[static_cast<std::size_t>(best)];
        // A tower with 1 star and reach 9 beats one with 2 stars and reach 14; among 1-star
        // towers, reach 12 beats 9. A full tie keeps the lower index.
        if (s.stars < b.stars || (s.stars == b.stars && s.reach > b.reach)) best = i;
    }
    if (best < 0) return false;
    if (const auto price = upgradePrice_.find(best); price != upgradePrice_.end() && view.coins < price->second)
        return true;  // saving up for it
    asked_ = best;
    chosen_.clear();  // pressing a tower drops the chosen kind
    pressWorld(view.spots[static_cast<std::size_t>(best)].position);
    return true;
}

bool Autoplayer::unlock(const LevelView& view) {
    const int spot = bestSpot(view, lockedSpot);
    // Returning false when coins are short lets think go on to upgrade, so unlike build this does
    // not save up. A price in cakes ends unlocking for the level.
    if (spot < 0 || unlockInCakes_ || view.coins < unlockPrice_) return false;
    asked_ = spot;
    chosen_.clear();
    pressWorld(view.spots[static_cast<std::size_t>(spot)].position);
    return true;
}

void Autoplayer::pressPalette(const LevelView::PaletteButton& button) {
    chosen_ = button.name;
    asked_ = -1;
    press(button.at());
}

void Autoplayer::pressWorld(const Vec3& at) {
    const Vec2 screen = Input::screenPointOf(at);
    // A point covered by the interface is not pressed, though the caller has already noted the
    // press; later think steps try again.
    if (!LevelView::underUi(screen)) press(screen);
}

void Autoplayer::press(Vec2 screen) { Input::tap(screen); }

int Autoplayer::bestSpot(const LevelView& view, bool (*wanted)(const LevelView::Spot&)) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(view.spots.size()); ++i) {
        const LevelView::Spot& s = view.spots[static_cast<std::size_t>(i)];
        if (wanted(s) && (best < 0 || s.reach > view.spots[static_cast<std::size_t>(best)].reach)) best = i;
    }
    return best;
}

}  // namespace tw

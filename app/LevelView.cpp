#include "app/LevelView.h"

#include "app/NamePath.h"
#include "ally/multiPlayerManager_a.h"

#include "enemies/AntKinds.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/engine/Engine.h"
#include "platform/object/BehaviourLists.h"
#include "platform/object/BehaviourType.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

namespace tw {
namespace {

// The golden ant's kind (antKinds): there is one.
static_assert(std::ranges::count_if(antKinds, [](const AntKind& kind) { return kind.golden; }) == 1,
              "one golden ant kind");
constexpr const AntKind& goldenKind() { return *std::ranges::find_if(antKinds, [](const AntKind& k) { return k.golden; }); }

// The sprite of a golden ant. Sprites are interned, and equal interned texts
// have the same address: a glance compares one pointer per renderer.
const InternedString& goldenSprite() {
    static const InternedString golden(goldenKind().sprite);
    return golden;
}

// A spot this dark is drawn as locked.
constexpr float lockedBrightness = 0.45f;
// A tower stands on a spot when it is this close to it (ground distance).
constexpr float onSpot = 0.35f;
// Ghost ants are drawn see-through.
constexpr float solidAlpha = 0.9f;

Transform* child(GameObject* root, const NamePath& path) { return path.below(root); }

bool shown(GameObject* root, const NamePath& path) {
    Transform* t = child(root, path);
    return t && t->gameObject().activeInHierarchy();
}

std::string textOf(GameObject* root, const NamePath& path) {
    Transform* t = child(root, path);
    const Text* text = t ? t->gameObject().GetComponent<Text>() : nullptr;
    return text ? text->text : std::string();
}

Vec2 centreOf(GameObject* root, const NamePath& path) {
    Transform* t = child(root, path);
    const RectTransform* rect = t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
    return rect ? rect->screenRect().center() : Vec2{};
}

bool pressable(GameObject* root, const NamePath& path) {
    Transform* t = child(root, path);
    const Button* button = t ? t->gameObject().GetComponent<Button>() : nullptr;
    return button && button->interactable && button->enabled();
}

// The paths below the canvas (and the price below a palette button) the view reads.
const NamePath coinsPath("HUD/Coins"), cakesPath("HUD/Cakes"), palettePath("Palette"), gameOverPath("GameOver"),
    pricePath("Price"), noPath("");
const LevelView::PanelPaths messagePaths{NamePath("MessagePanel"), NamePath("MessagePanel/Text"), noPath,
                                         NamePath("MessagePanel/Close")};
const LevelView::PanelPaths towerPaths{NamePath("TowerPanel"), NamePath("TowerPanel/Upgrade/Cost"),
                                       NamePath("TowerPanel/Upgrade"), NamePath("TowerPanel/Close")};
const LevelView::PanelPaths unlockPaths{NamePath("UnlockPanel"), NamePath("UnlockPanel/Question"),
                                        NamePath("UnlockPanel/Yes"), NamePath("UnlockPanel/No")};
const LevelView::PanelPaths tutorialPaths{NamePath("Tutorial"), NamePath("Tutorial/Window/Text"), noPath, noPath};
const NamePath tutorialNext("Tutorial/Window/Next"), tutorialContinue("Tutorial/Window/Continue");
const LevelView::PanelPaths signPaths{NamePath("TutorialSign"), noPath, NamePath("TutorialSign/Window/Resume"), noPath};

// Height is left out, so a tower drawn higher than its spot still matches it.
float groundDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// A memcmp of a literal's length is a few loads where it is inlined; the
// sprite tests below run for every renderer of the level at every look.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::memcmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// The sprite tests below look at the first letter before anything else.
constexpr auto antSprite = [](std::string_view sprite) {
    return !sprite.empty() && sprite[0] == 'a' && startsWith(sprite, "ant");
};

// A golden ant's sprite is an ant's, so the golden sprite is all to test.
static_assert(goldenKind().sprite.starts_with("ant"), "golden ants are drawn as ants");

constexpr auto pathSprite = [](std::string_view sprite) { return !sprite.empty() && sprite[0] == 'p' && sprite == "path"; };

// The sprites the world is read from but the path: ants, spots and tower bases.
constexpr auto worldSprite = [](std::string_view sprite) {
    if (sprite.empty()) return false;
    switch (sprite[0]) {
        case 'a': return startsWith(sprite, "ant");
        case 's': return sprite == "spot_free";
        case 't': return startsWith(sprite, "tower_");
        default: return false;
    }
};

}  // namespace

bool LevelView::findLevel() {
    canvas = findCanvas();
    if (!canvas || !child(canvas, coinsPath) || !child(canvas, palettePath)) {
        canvas = nullptr;
        return false;
    }
    gameOver = shown(canvas, gameOverPath);
    return true;
}

// GameObject::Find("Canvas"), asked again only when its answer could have
// changed: a search that reads every object made before the canvas, at
// every look, would cost more than the rest of a glance.
GameObject* LevelView::findCanvas() {
    Engine& engine = Engine::current();
    if (canvasEngine_ == &engine && canvasChanges_ == GameObject::findChanges())
        if (GameObject* known = canvasFound_.get(); known && !known->isBeingDestroyed()) return known;
    GameObject* found = GameObject::Find("Canvas");
    canvasFound_ = found;
    canvasChanges_ = GameObject::findChanges();
    canvasEngine_ = &engine;
    return found;
}

bool LevelView::glance() {
    if (!findLevel()) return false;
    ants.clear();
    collectDrawn([&golden = goldenSprite()](const InternedString& sprite) { return sprite == golden; });
    for (const Seen& seen : seen_) noteAnt(*seen.renderer, seen.renderer->gameObject().transform().position());
    return true;
}

bool LevelView::read() {
    if (!findLevel()) return false;
    coins = numberIn(textOf(canvas, coinsPath));
    cakes = numberIn(textOf(canvas, cakesPath));
    readPanels();
    readPalette();
    readWorld();
    return true;
}

// What a panel shows is read only while it is shown: a hidden panel is never
// answered, and reading its texts and laying out its buttons at every look
// would cost more than all the rest of a look.
LevelView::Panel LevelView::readPanel(const PanelPaths& paths) const {
    Panel read;
    read.shown = shown(canvas, paths.panel);
    if (!read.shown) return read;
    if (!paths.text.empty()) read.text = textOf(canvas, paths.text);
    if (!paths.accept.empty()) read.accept = centreOf(canvas, paths.accept);
    if (!paths.dismiss.empty()) read.dismiss = centreOf(canvas, paths.dismiss);
    return read;
}

void LevelView::readPanels() {
    message = readPanel(messagePaths);
    tower = readPanel(towerPaths);
    unlock = readPanel(unlockPaths);
    tutorial = readPanel(tutorialPaths);
    if (tutorial.shown)
        tutorial.accept = centreOf(canvas, pressable(canvas, tutorialContinue) ? tutorialContinue : tutorialNext);
    sign = readPanel(signPaths);
}

void LevelView::readPalette() {
    palette.clear();
    Transform* bar = child(canvas, palettePath);
    for (Transform* t : bar->children()) {
        GameObject& shownButton = t->gameObject();
        const auto* pressable = shownButton.GetComponent<Button>();
        if (!pressable || !shownButton.activeInHierarchy()) continue;
        PaletteButton& read = palette.emplace_back();
        read.name = shownButton.name();
        read.usable = pressable->interactable && pressable->enabled();
        if (!read.usable) continue;
        read.price = numberIn(textOf(&shownButton, pricePath));
        read.rect_ = shownButton.GetComponent<RectTransform>();
    }
}

void LevelView::readWorld() {
    spots.clear();
    ants.clear();
    towers_.clear();
    collectDrawn(worldSprite);
    for (const Seen& seen : seen_) {
        const Renderer& r = *seen.renderer;
        const std::string_view sprite = r.sprite;
        const Vec3 at = r.gameObject().transform().position();
        if (antSprite(sprite)) {
            noteAnt(r, at);
        } else if (sprite == "spot_free") {
            const Color c = r.displayColor();
            spots.push_back({at, std::max({c.r, c.g, c.b}) < lockedBrightness, {}, 0, 0});
        } else if (Tower tower; readTower(r, at, tower)) {
            towers_.push_back(tower);
        }
    }
    measureReach();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        Spot& spot = spots[i];
        spot.reach = reach_[i];
        for (const Tower& t : towers_)
            if (groundDistance(t.position, spot.position) <= onSpot) {
                spot.tower = t.kind;
                spot.stars = t.stars;
                spot.partners = t.partners;
            }
    }
}

// A walk over every object would find the same renderers; reading the
// renderers alone is much shorter (a level has many more objects, most of
// them UI). A renderer that started is in its type's list (Renderer has no
// subclasses, so that is one list); one that is drawn but has not started
// yet (made or shown since the last start point) waits for its Start. Only
// the first renderer of a drawn object is what a player sees of it.
template <class Wanted>
void LevelView::collectDrawn(Wanted wanted) {
    static_assert(std::is_final_v<Renderer>, "a renderer subclass would have a list of its own");
    seen_.clear();
    const auto consider = [&](const Behaviour& b) {
        const auto& r = static_cast<const Renderer&>(b);
        if (!wanted(r.sprite)) return;
        const GameObject& o = r.gameObject();
        if (drawn(o) == &r) seen_.push_back({o.sequence(), &r});
    };
    BehaviourLists& lists = Engine::current().lists();
    const BehaviourType& type = BehaviourType::of<Renderer>();
    for (const Behaviour* b : lists.instances(type)) consider(*b);
    for (const Behaviour* b : lists.queued())
        if (b->typeId() == type.id() && !b->hasStarted()) consider(*b);
    const auto byObject = [](const Seen& a, const Seen& b) { return a.sequence < b.sequence; };
    if (!std::is_sorted(seen_.begin(), seen_.end(), byObject)) std::sort(seen_.begin(), seen_.end(), byObject);
}

const Renderer* LevelView::drawn(const GameObject& o) {
    if (o.isPrototype() || o.isBeingDestroyed() || !o.activeInHierarchy()) return nullptr;
    const Renderer* r = o.GetComponent<Renderer>();
    return r && r->enabled() ? r : nullptr;
}

// Ghost ants are left out: they are drawn see-through.
void LevelView::noteAnt(const Renderer& drawn, const Vec3& at) {
    if (drawn.displayColor().a >= solidAlpha) ants.push_back({at, drawn.sprite == goldenSprite()});
}

// "tower_slipper_base:2" -> slipper, 2 stars; a base in the co-op partner's
// tint is the partner's tower.
bool LevelView::readTower(const Renderer& drawn, const Vec3& at, Tower& out) {
    const std::string_view sprite = drawn.sprite;
    constexpr std::string_view prefix = "tower_", base = "_base";
    const std::size_t end = sprite.find(base);
    if (!startsWith(sprite, prefix) || end == std::string_view::npos) return false;
    out.position = at;
    out.kind = sprite.substr(prefix.size(), end - prefix.size());
    const std::size_t colon = sprite.rfind(':');
    out.stars = colon == std::string_view::npos ? 1 : std::max(1, numberIn(sprite.substr(colon + 1)));
    out.partners = drawn.color == multiPlayerManager_a::allyTowerTint;
    return true;
}

// The path tiles are read only here: they matter for nothing else.
void LevelView::measureReach() {
    if (reachCanvas_.get() == canvas && reach_.size() == spots.size()) return;
    reachCanvas_ = canvas;
    path_.clear();
    collectDrawn(pathSprite);
    for (const Seen& seen : seen_) path_.push_back(seen.renderer->gameObject().transform().position());
    reach_.clear();
    for (const Spot& spot : spots)
        reach_.push_back(static_cast<int>(std::count_if(path_.begin(), path_.end(), [&](const Vec3& tile) {
            return groundDistance(tile, spot.position) <= reachRadius;
        })));
}

Vec2 LevelView::PaletteButton::at() const {
    const RectTransform* rect = rect_.get();
    return rect ? rect->screenRect().center() : Vec2{};
}

// The pointer goes into palette, so the next read() invalidates it.
const LevelView::PaletteButton* LevelView::button(std::string_view name) const {
    for (const PaletteButton& b : palette)
        if (b.name == name) return &b;
    return nullptr;
}

// Lays out the UI afresh on every call, so it needs no earlier read().
bool LevelView::underUi(Vec2 screen) {
    std::vector<UiElement> elements;
    UiLayout::build(elements);
    return UiLayout::pick(elements, screen) != nullptr;
}

// Reading stops at the first character after the digits: "Lv 3/10" gives 3 and "x-12" gives -12. A
// text of "-1" looks the same as no number.
int LevelView::numberIn(std::string_view text) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if(text.begin(), text.end(), digit);
    if (first == text.end()) return -1;
    const bool negative = first != text.begin() && *(first - 1) == '-';
    std::int64_t value = 0;  // stops growing once past any int
    // The cap of 2^40 lies beyond int but leaves room for the next times ten, so a long run of
    // digits can't overflow the 64-bit value.
    for (auto it = first; it != text.end() && digit(*it); ++it)
        value = std::min<std::int64_t>(value * 10 + (*it - '0'), std::int64_t(1) << 40);
    return Mathf::ClampToInt(double(negative ? -value : value));
}

}  // namespace tw

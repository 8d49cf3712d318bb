#include "app/LevelView.h"

#include "ally/multiPlayerManager_a.h"

#include "enemies/AntKinds.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace tw {
namespace {

// The sprite of a golden ant (antKinds).
bool goldenSprite(std::string_view sprite) {
    for (const AntKind& kind : antKinds)
        if (kind.golden && kind.sprite == sprite) return true;
    return false;
}

// A spot this dark is drawn as locked.
constexpr float lockedBrightness = 0.45f;
// A tower stands on a spot when it is this close to it (ground distance).
constexpr float onSpot = 0.35f;
// Ghost ants are drawn see-through.
constexpr float solidAlpha = 0.9f;

Transform* child(GameObject* root, std::string_view path) { return root ? root->transform().Find(path) : nullptr; }

bool shown(GameObject* root, std::string_view path) {
    Transform* t = child(root, path);
    return t && t->gameObject().activeInHierarchy();
}

std::string textOf(GameObject* root, std::string_view path) {
    Transform* t = child(root, path);
    const Text* text = t ? t->gameObject().GetComponent<Text>() : nullptr;
    return text ? text->text : std::string();
}

Vec2 centreOf(GameObject* root, std::string_view path) {
    Transform* t = child(root, path);
    const RectTransform* rect = t ? t->gameObject().GetComponent<RectTransform>() : nullptr;
    return rect ? rect->screenRect().center() : Vec2{};
}

bool pressable(GameObject* root, std::string_view path) {
    Transform* t = child(root, path);
    const Button* button = t ? t->gameObject().GetComponent<Button>() : nullptr;
    return button && button->interactable && button->enabled();
}

float groundDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

bool LevelView::findLevel() {
    canvas = GameObject::Find("Canvas");
    if (!canvas || !child(canvas, "HUD/Coins") || !child(canvas, "Palette")) {
        canvas = nullptr;
        return false;
    }
    gameOver = shown(canvas, "GameOver");
    return true;
}

bool LevelView::glance() {
    if (!findLevel()) return false;
    readAnts();
    return true;
}

bool LevelView::read() {
    if (!findLevel()) return false;
    coins = numberIn(textOf(canvas, "HUD/Coins"));
    cakes = numberIn(textOf(canvas, "HUD/Cakes"));
    readPanels();
    readPalette();
    readWorld();
    return true;
}

void LevelView::readPanels() {
    message = {shown(canvas, "MessagePanel"), textOf(canvas, "MessagePanel/Text"), {},
               centreOf(canvas, "MessagePanel/Close")};
    tower = {shown(canvas, "TowerPanel"), textOf(canvas, "TowerPanel/Upgrade/Cost"),
             centreOf(canvas, "TowerPanel/Upgrade"), centreOf(canvas, "TowerPanel/Close")};
    unlock = {shown(canvas, "UnlockPanel"), textOf(canvas, "UnlockPanel/Question"), centreOf(canvas, "UnlockPanel/Yes"),
              centreOf(canvas, "UnlockPanel/No")};
    const char* page = pressable(canvas, "Tutorial/Window/Continue") ? "Tutorial/Window/Continue" : "Tutorial/Window/Next";
    tutorial = {shown(canvas, "Tutorial"), textOf(canvas, "Tutorial/Window/Text"), centreOf(canvas, page), {}};
    sign = {shown(canvas, "TutorialSign"), {}, centreOf(canvas, "TutorialSign/Window/Resume"), {}};
}

void LevelView::readPalette() {
    palette.clear();
    Transform* bar = child(canvas, "Palette");
    for (Transform* t : bar->children()) {
        const auto* pressable = t->gameObject().GetComponent<Button>();
        if (!pressable || !t->gameObject().activeInHierarchy()) continue;
        palette.push_back({t->gameObject().name(), numberIn(textOf(&t->gameObject(), "Price")),
                           pressable->interactable && pressable->enabled(),
                           t->gameObject().GetComponent<RectTransform>()->screenRect().center()});
    }
}

void LevelView::readWorld() {
    spots.clear();
    ants.clear();
    path_.clear();
    towers_.clear();
    for (GameObject* o : Engine::current().objects()) {
        const Renderer* r = drawn(*o);
        if (!r) continue;
        const std::string_view sprite = r->sprite;
        const Vec3 at = o->transform().position();
        if (startsWith(sprite, "ant")) {
            noteAnt(*r, at);
        } else if (sprite == "spot_free") {
            const Color c = r->displayColor();
            spots.push_back({at, std::max({c.r, c.g, c.b}) < lockedBrightness, {}, 0, 0});
        } else if (sprite == "path") {
            path_.push_back(at);
        } else if (Tower tower; readTower(*r, at, tower)) {
            towers_.push_back(std::move(tower));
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

void LevelView::readAnts() {
    ants.clear();
    for (GameObject* o : Engine::current().objects())
        if (const Renderer* r = drawn(*o); r && startsWith(r->sprite, "ant")) noteAnt(*r, o->transform().position());
}

const Renderer* LevelView::drawn(const GameObject& o) {
    if (o.isPrototype() || o.isBeingDestroyed() || !o.activeInHierarchy()) return nullptr;
    const Renderer* r = o.GetComponent<Renderer>();
    return r && r->enabled() ? r : nullptr;
}

// Ghost ants are left out: they are drawn see-through.
void LevelView::noteAnt(const Renderer& drawn, const Vec3& at) {
    if (drawn.displayColor().a >= solidAlpha) ants.push_back({at, goldenSprite(drawn.sprite)});
}

// "tower_slipper_base:2" -> slipper, 2 stars; a base in the co-op partner's
// tint is the partner's tower.
bool LevelView::readTower(const Renderer& drawn, const Vec3& at, Tower& out) {
    const std::string_view sprite = drawn.sprite;
    constexpr std::string_view prefix = "tower_", base = "_base";
    const std::size_t end = sprite.find(base);
    if (!startsWith(sprite, prefix) || end == std::string_view::npos) return false;
    out.position = at;
    out.kind = std::string(sprite.substr(prefix.size(), end - prefix.size()));
    const std::size_t colon = sprite.rfind(':');
    out.stars = colon == std::string_view::npos ? 1 : std::max(1, numberIn(sprite.substr(colon + 1)));
    out.partners = drawn.color == multiPlayerManager_a::allyTowerTint;
    return true;
}

void LevelView::measureReach() {
    if (reachCanvas_.get() == canvas && reach_.size() == spots.size()) return;
    reachCanvas_ = canvas;
    reach_.clear();
    for (const Spot& spot : spots)
        reach_.push_back(static_cast<int>(std::count_if(path_.begin(), path_.end(), [&](const Vec3& tile) {
            return groundDistance(tile, spot.position) <= reachRadius;
        })));
}

const LevelView::PaletteButton* LevelView::button(std::string_view name) const {
    for (const PaletteButton& b : palette)
        if (b.name == name) return &b;
    return nullptr;
}

bool LevelView::underUi(Vec2 screen) {
    std::vector<UiElement> elements;
    UiLayout::build(elements);
    return UiLayout::pick(elements, screen) != nullptr;
}

int LevelView::numberIn(std::string_view text) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if(text.begin(), text.end(), digit);
    if (first == text.end()) return -1;
    const bool negative = first != text.begin() && *(first - 1) == '-';
    std::int64_t value = 0;  // stops growing once past any int
    for (auto it = first; it != text.end() && digit(*it); ++it)
        value = std::min<std::int64_t>(value * 10 + (*it - '0'), std::int64_t(1) << 40);
    return Mathf::ClampToInt(double(negative ? -value : value));
}

}  // namespace tw

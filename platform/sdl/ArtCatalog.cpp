#include "platform/sdl/ArtCatalog.h"

#include <algorithm>
#include <charconv>

#include "platform/sdl/AntArt.h"
#include "platform/sdl/TowerArt.h"
#include "platform/sdl/CakeArt.h"
#include "platform/sdl/EffectArt.h"
#include "platform/sdl/IconArt.h"
#include "platform/sdl/TerrainArt.h"

namespace tw::sdl {
namespace {

ArtCatalog makeStandard() {
    ArtCatalog c;
    const std::pair<const char*, AntKind> ants[] = {
        {"ant", AntKind::Ordinary}, {"ant_armoured", AntKind::Armoured}, {"ant_fast", AntKind::Fast},
        {"ant_golden", AntKind::Golden}, {"ant_icy", AntKind::Icy}, {"ant_fiery", AntKind::Fiery}};
    for (const auto& ant : ants) {
        const AntKind kind = ant.second;
        c.add(ant.first, [kind](Painter& p, const ArtStyle& s) { AntArt::draw(p, kind, s); });
    }
    for (TowerKind kind : TowerArt::kinds) {
        std::string name = "tower_" + std::string(TowerArt::name(kind));
        c.add(name, [kind](Painter& p, const ArtStyle& s) { TowerArt::draw(p, kind, s); }, ArtTurn::Upright);
        c.add(name + "_base", [kind](Painter& p, const ArtStyle& s) { TowerArt::drawBase(p, kind, s); }, ArtTurn::Upright);
        c.add(name + "_head", [kind](Painter& p, const ArtStyle& s) { TowerArt::drawHead(p, kind, s); }, ArtTurn::Upright);
    }
    c.add("cake", CakeArt::drawCake, ArtTurn::Upright);
    c.add("spot_free", TerrainArt::drawFreeSpot, ArtTurn::Upright);
    c.add("spot_locked", TerrainArt::drawLockedSpot, ArtTurn::Upright);
    c.add("path", TerrainArt::drawPath);
    c.add("grass", TerrainArt::drawGrass);
    c.add("bullet", EffectArt::drawBullet, ArtTurn::WithMotion);
    c.add("bullet_heavy", EffectArt::drawHeavyBullet, ArtTurn::WithMotion);
    c.add("burst", EffectArt::drawBurst);
    c.add("puff", EffectArt::drawPuff);
    c.add("smoke", EffectArt::drawSmoke, ArtTurn::Upright);
    c.add("glow", EffectArt::drawGlow, ArtTurn::Upright);
    c.add("range", EffectArt::drawRangePiece, ArtTurn::Upright);
    c.add("icon_coin", IconArt::drawCoin, ArtTurn::Upright);
    c.add("icon_cake", CakeArt::drawCupcake, ArtTurn::Upright);
    c.add("icon_heart", IconArt::drawHeart, ArtTurn::Upright);
    c.add("icon_star", IconArt::drawStar, ArtTurn::Upright);
    c.add("icon_lock", IconArt::drawLock, ArtTurn::Upright);
    c.add("icon_tick", IconArt::drawTick, ArtTurn::Upright);
    return c;
}

}  // namespace

const ArtCatalog& ArtCatalog::standard() {
    static const ArtCatalog catalog = makeStandard();
    return catalog;
}

void ArtCatalog::add(std::string name, ArtFunction draw, ArtTurn turn) {
    entries_.push_back({std::move(name), std::move(draw), turn});
}

ArtName ArtCatalog::parseName(std::string_view sprite) {
    std::size_t colon = sprite.rfind(':');
    if (colon == std::string_view::npos) return {sprite, 1};
    std::string_view digits = sprite.substr(colon + 1);
    int level = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) level = 1;
    return {sprite.substr(0, colon), level};
}

const ArtCatalog::Entry* ArtCatalog::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

bool ArtCatalog::draw(Painter& p, std::string_view name, const ArtStyle& style) const {
    const Entry* entry = find(name);
    if (!entry) return false;
    entry->draw(p, style);
    return true;
}

}  // namespace tw::sdl

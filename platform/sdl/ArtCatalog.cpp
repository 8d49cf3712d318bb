#include "platform/sdl/ArtCatalog.h"

#include <algorithm>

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
    for (auto [name, kind] : ants) {
        c.add(name, [kind](Painter& p, const ArtStyle& s) { AntArt::draw(p, kind, s); });
    }
    for (TowerKind kind : TowerArt::kinds) {
        c.add("tower_" + std::string(TowerArt::name(kind)),
              [kind](Painter& p, const ArtStyle& s) { TowerArt::draw(p, kind, s); });
    }
    c.add("cake", CakeArt::drawCake);
    c.add("spot_free", TerrainArt::drawFreeSpot);
    c.add("spot_locked", TerrainArt::drawLockedSpot);
    c.add("path", TerrainArt::drawPath);
    c.add("grass", TerrainArt::drawGrass);
    c.add("bullet", EffectArt::drawBullet);
    c.add("bullet_heavy", EffectArt::drawHeavyBullet);
    c.add("burst", EffectArt::drawBurst);
    c.add("puff", EffectArt::drawPuff);
    c.add("smoke", EffectArt::drawSmoke);
    c.add("icon_coin", IconArt::drawCoin);
    c.add("icon_cake", CakeArt::drawCupcake);
    c.add("icon_heart", IconArt::drawHeart);
    c.add("icon_star", IconArt::drawStar);
    return c;
}

}  // namespace

const ArtCatalog& ArtCatalog::standard() {
    static const ArtCatalog catalog = makeStandard();
    return catalog;
}

void ArtCatalog::add(std::string name, ArtFunction draw) {
    entries_.push_back({std::move(name), std::move(draw)});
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

/*
 * Selects rows of the ant kinds table and writes them out as JSON templates. The two row lists are
 * filtered once, on first use, and hold pointers into the table rather than copies. Counted kinds
 * are reached by enum value and special ones by reference; both paths meet in templateOf, which
 * does the scaling by tier.
 */
#include "AntTemplates.h"

#include <cmath>
#include <stdexcept>

namespace tw::levelgen {
namespace {

std::vector<const AntKind*> rowsWhere(bool (*wanted)(const AntKind&)) {
    std::vector<const AntKind*> rows;
    for (const AntKind& kind : antKinds)
        if (wanted(kind)) rows.push_back(&kind);
    return rows;
}

}  // namespace

const std::vector<const AntKind*>& AntTemplates::counted() {
    static const std::vector<const AntKind*> rows = [] {
        auto out = rowsWhere([](const AntKind& k) { return k.counted; });
        // The enum is used as an index into this list, so its length must match: fiery + 1 is five
        // rows. Only the number is checked, so the table order has to follow the enum as well.
        if (out.size() != fiery + 1) throw std::logic_error("the wave planner names every counted ant kind");
        return out;
    }();
    return rows;
}

const std::vector<const AntKind*>& AntTemplates::specials() {
    static const std::vector<const AntKind*> rows = rowsWhere([](const AntKind& k) { return k.specialChance > 0; });
    return rows;
}

int AntTemplates::tierFor(double toughness) {
    // The small tolerance lets a toughness that rounding left just under a multiple still reach
    // that tier. The bound on `tier` keeps the lookup inside the array, so 5 and above give tier
    // 5.
    int tier = 1;
    while (tier < tiers && tierHealth[tier] <= toughness + 1e-9) ++tier;
    return tier;
}

std::string AntTemplates::templateName(Counted kind, int path, int tier) {
    return "ant_" + std::string(counted()[kind]->name) + "_p" + std::to_string(path) +
           (tier > 1 ? "_t" + std::to_string(tier) : "");
}

std::string AntTemplates::specialName(const AntKind& kind) { return "super_" + std::string(kind.name); }

Json AntTemplates::countedTemplate(Counted kind, int path, int tier) {
    return templateOf(*counted()[kind], templateName(kind, path, tier), path, tier, false);
}

// Tier 1 leaves the stats unscaled, and path 0 is the first path.
Json AntTemplates::specialTemplate(const AntKind& kind) { return templateOf(kind, specialName(kind), 0, 1, true); }

Json AntTemplates::templateOf(const AntKind& kind, const std::string& file, int path, int tier, bool special) {
    // `tier` must lie in 1 to tiers. At tier 3 health is multiplied by 2.25, drawn size by 1.16
    // and worth by 1.5, so a worth of 20 becomes 30.
    const double tough = tierHealth[tier - 1];
    const double drawn = kind.size * (1 + 0.08 * (tier - 1));
    Json ant = {
        {"particles", "ant_hit"},
        {"pathToFollow", "path" + std::to_string(path)},
        {"original_speed", kind.speed},
        {"startHealth", kind.health * tough},
        {"worth", static_cast<int>(std::lround(kind.worth * (1 + 0.25 * (tier - 1))))},
        {"rotationSpeed", kind.turning},
    };
    if (special) ant["isSpecialAnt"] = true;
    if (kind.freezes) ant["canFreeze"] = true;
    if (kind.heats) ant["canHeatUp"] = true;
    const Json renderer = {{"type", "Renderer"},
                           {"fields",
                            {{"sprite", std::string(kind.sprite)},
                             {"shape", "Sprite"},
                             {"size", Json::array({drawn, drawn})},
                             {"sortingOrder", 2}}}};
    const Json collider = {{"type", "SphereCollider"}, {"fields", {{"radius", drawn * 0.55}}}};
    const Json behaviour = {{"type", "enemy"}, {"fields", ant}};
    const Json object = {{"name", file},
                         {"tag", kind.golden ? "GoldenAnt" : "Enemy"},
                         {"behaviours", Json::array({renderer, collider, behaviour})}};
    return Json{{"objects", Json::array({object})}};
}

}  // namespace tw::levelgen

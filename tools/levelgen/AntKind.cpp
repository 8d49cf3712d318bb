/*
 * Keeps the stats of the ant kinds and turns one kind, path and tier into the JSON of a template.
 * The counted and the special entry points both end in templateOf, which scales the stats by tier,
 * while the name functions supply the name stored inside. Both tables are built on first use and
 * shared from then on.
 */
#include "AntKind.h"

#include <cmath>

namespace tw::levelgen {

const std::vector<AntKind>& AntKind::counted() {
    // Rows must stay in the order of Counted, because templateName uses the enum value as an index
    // here.
    static const std::vector<AntKind> kinds = {
        {"ordinary", "ant", 0.6, 1.0, 10, 20, 5, false, false},
        {"fast", "ant_fast", 0.5, 2.2, 6, 16, 8, false, false},
        {"armoured", "ant_armoured", 0.75, 0.7, 30, 40, 3, false, false},
        {"icy", "ant_icy", 0.65, 1.2, 18, 30, 5, true, false},
        {"fiery", "ant_fiery", 0.65, 1.2, 18, 30, 5, false, true},
    };
    return kinds;
}

const AntKind& AntKind::golden() {
    static const AntKind kind{"golden", "ant_golden", 0.7, 1.4, 25, 150, 5, false, false};
    return kind;
}

int AntKind::tierFor(double toughness) {
    // Tiers count from 1 and the array from 0, so tierHealth[tier] is the next tier's multiple:
    // 2.3 passes 1.5 and 2.25, stops at 3.4 and gives tier 3.
    int tier = 1;
    while (tier < tiers && tierHealth[tier] <= toughness + 1e-9) ++tier;
    return tier;
}

std::string AntKind::templateName(Counted kind, int path, int tier) {
    return "ant_" + counted()[kind].name + "_p" + std::to_string(path) + (tier > 1 ? "_t" + std::to_string(tier) : "");
}

std::string AntKind::specialName(const AntKind& kind) { return "super_" + kind.name; }

// `kind` only shapes the name; the stats come from this object, so call it on counted()[kind].
Json AntKind::countedTemplate(Counted kind, int path, int tier) const {
    return templateOf(templateName(kind, path, tier), path, tier, false);
}

Json AntKind::specialTemplate() const { return templateOf(specialName(*this), 0, 1, true); }

Json AntKind::templateOf(const std::string& file, int path, int tier, bool special) const {
    const double tough = tierHealth[tier - 1];
    const double drawn = size * (1 + 0.08 * (tier - 1));
    Json ant = {
        {"particles", "ant_hit"},
        {"pathToFollow", "path" + std::to_string(path)},
        {"original_speed", speed},
        {"startHealth", health * tough},
        {"worth", static_cast<int>(std::lround(worth * (1 + 0.25 * (tier - 1))))},
        {"rotationSpeed", turning},
    };
    if (special) ant["isSpecialAnt"] = true;
    if (freezes) ant["canFreeze"] = true;
    if (heats) ant["canHeatUp"] = true;
    const bool isGolden = name == golden().name;
    return {{"objects",
             {{{"name", file},
               {"tag", isGolden ? "GoldenAnt" : "Enemy"},
               {"behaviours",
                {{{"type", "Renderer"},
                  {"fields", {{"sprite", sprite}, {"shape", "Sprite"}, {"size", {drawn, drawn}}, {"sortingOrder", 2}}}},
                 {{"type", "SphereCollider"}, {"fields", {{"radius", drawn * 0.55}}}},
                 {{"type", "enemy"}, {"fields", ant}}}}}}}};
}

}  // namespace tw::levelgen

#pragma once
// The ant templates of the levels, written from the ant kinds table
// (enemies/AntKinds.h). The levels spawn counted copies of the counted kinds,
// one template per kind, path (an ant walks the path its template names) and
// toughness tier; the special-ant spawner sends its kinds (uncounted) along
// the first path.

#include "Json.h"
#include "enemies/AntKinds.h"

#include <string>
#include <vector>

namespace tw::levelgen {

class AntTemplates {
public:
    // The counted kinds as the wave planner names them, in table order.
    enum Counted { ordinary, fast, armoured, icy, fiery };
    static const std::vector<const AntKind*>& counted();  // indexed by Counted
    // The kinds the special-ant spawner sends, in table order.
    static const std::vector<const AntKind*>& specials();

    // Health of each toughness tier (1, 2, ...) as a multiple of the kind's.
    static constexpr double tierHealth[] = {1, 1.5, 2.25, 3.4, 5};
    static constexpr int tiers = 5;
    static constexpr int paths = 4;
    // The highest tier whose health multiple does not exceed `toughness`.
    static int tierFor(double toughness);

    // "ant_fast_p2" (tier 1), "ant_fast_p2_t3": a counted fast ant on path 2.
    static std::string templateName(Counted kind, int path, int tier);
    // "super_golden", "super_icy", "super_fiery".
    static std::string specialName(const AntKind& kind);

    // The template file of a counted ant on `path` of `tier`, or of a special ant.
    static Json countedTemplate(Counted kind, int path, int tier);
    static Json specialTemplate(const AntKind& kind);

private:
    static Json templateOf(const AntKind& kind, const std::string& name, int path, int tier, bool special);
};

}  // namespace tw::levelgen

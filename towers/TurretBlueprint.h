#pragma once
// One palette entry: which tower a palette button builds and what it costs.

#include "platform/scene/Template.h"

#include <string>

namespace tw {

struct TurretBlueprint {
    bool cost_is_cupcake = false;  // paid in cakes (Cupcakes) instead of coins (Money)
    bool isActive = false;         // the palette button is usable
    int cost = 0;                  // build price
    std::string turret_type;       // kind string of the tower it builds ("poison" has a build limit)
    Template towerTemplate;        // spawned on the spot

    template <class V>
    void fields(V& v) {
        v("cost_is_cupcake", cost_is_cupcake);
        v("isActive", isActive);
        v("cost", cost);
        v("turret_type", turret_type);
        v("towerTemplate", towerTemplate);
    }
};

}  // namespace tw

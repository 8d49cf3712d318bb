#pragma once
// One entry of the special-ant list: a label, the ant template and its weight.
#include <string>

#include "platform/scene/Template.h"

namespace tw {

struct specialAntsBluePrint {
    std::string name;
    Template Ant;
    int chance = 0;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("Ant", Ant);
        v("chance", chance);
    }
};

}  // namespace tw

#pragma once
// Loads the co-op level once the partner search has found an ally. The menus'
// level selector implements it; the search only knows this interface.

#include "platform/object/Behaviour.h"

namespace tw {

class coopLevelLoader : public Behaviour {
public:
    virtual ~coopLevelLoader() = default;
    virtual void coop_multi_selection() = 0;
};

}  // namespace tw

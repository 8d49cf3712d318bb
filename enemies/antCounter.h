#pragma once
// The wave spawner as an ant sees it: an ant that leaves play (killed or
// arrived, special ants excepted) lowers the live count. The spawner whose
// `WSInstance` ants take registers here as well.

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace tw {

class antCounter : public Behaviour {
public:
    static inline Ref<antCounter> registered;

    virtual ~antCounter() = default;

    virtual void antLeft() = 0;
};

}  // namespace tw

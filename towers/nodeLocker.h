#pragma once
// Locks a random number of distinct spots from its list when the level's
// objects are created, before the spots start.

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

#include <vector>

namespace tw {

class nodes;

class nodeLocker : public Behaviour {
public:
    int minNumberToLock = 0;
    int maxNToLock = 0;          // exclusive upper bound of the draw
    std::vector<Ref<nodes>> node;

    void Awake();

    template <class V>
    void fields(V& v) {
        v("minNumberToLock", minNumberToLock);
        v("maxNToLock", maxNToLock);
        v("node", node);
    }

private:
    int lockableCount() const;
};

}  // namespace tw

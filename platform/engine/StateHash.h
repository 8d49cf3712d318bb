#pragma once
// A hash of the state of a set of objects that does not depend on where they
// sit in memory: for every non-prototype object (name, tag, layer, active
// flag, parent, local pose) and each of its behaviours (type, enabled flag,
// configured fields), in the order given. Two runs of the same scene with the
// same seed give the same hash.

#include <cstdint>
#include <span>

namespace tw {

class GameObject;

class StateHash {
public:
    static std::uint64_t of(std::span<GameObject* const> objects);
};

}  // namespace tw

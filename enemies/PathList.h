#pragma once
// A path object whose children are its way points. Each concrete list
// (WayPoints ... WayPoints3) has its own class-wide `points`, filled with the
// children in child order when the object is created.
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace tw {

template <class Self>
class PathList : public Behaviour {
public:
    static inline std::vector<Ref<GameObject>> points;

    void Awake() {
        points.clear();
        for (Transform* child : transform().children()) points.push_back(&child->gameObject());
    }

    static void resetToDefaults() { points.clear(); }

    template <class V>
    void fields(V&) {}
};

}  // namespace tw

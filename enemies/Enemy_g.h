#pragma once
// A ghost ant: walks its path once as a preview, like an ant, and disappears at
// the end. No health, no tag, no effect on the level.
#include "enemies/PathWalker.h"
#include "enemies/path.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace tw {

class Enemy_g : public Behaviour {
public:
    path pathToFollow = path::path0;
    float speed = 10;
    Ref<GameObject> target;
    int wavepointIndex = 0;
    int max_wave_point = 0;
    int rotationSpeed = 30;
    float waypointSensitivity = 0.1f;

    void Start();
    void FixedUpdate();
    void GetNextWaypoint();

    template <class V>
    void fields(V& v) {
        v("pathToFollow", pathToFollow);
        v("speed", speed);
        v("target", target);
        v("wavepointIndex", wavepointIndex);
        v("max_wave_point", max_wave_point);
        v("rotationSpeed", rotationSpeed);
        v("waypointSensitivity", waypointSensitivity);
    }

private:
    PathWalker::Heading heading;
};

}  // namespace tw

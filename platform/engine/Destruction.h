#pragma once
// Object::Destroy and the removals at the end of a frame: a destroyed game
// object (with its subtree) or behaviour is marked at once, so no hook of it
// runs any more, and is taken apart when the frame ends: OnDisable and
// OnDestroy, its routines end, its handles turn stale, it leaves every list.

#include "platform/object/Handle.h"
#include "platform/object/OrderedList.h"

#include <cstdint>
#include <vector>

namespace tw {

class Behaviour;
class BehaviourLists;
class FrameClock;
class GameObject;
class Lifecycle;
class Object;
class ObjectTable;
class RoutineScheduler;
class TagIndex;

class Destruction {
public:
    struct Services {
        ObjectTable& table;
        FrameClock& clock;
        RoutineScheduler& routines;
        BehaviourLists& lists;
        TagIndex& tags;
        Lifecycle& lifecycle;
        OrderedList<GameObject>& objects;  // the engine's live objects, in creation order
    };
    explicit Destruction(Services services) : s_(services) {}

    // Marks `object` now, or queues it for the first frame end at least
    // `delay` seconds of scaled time later.
    void destroy(Object* object, float delay);
    // Removes what was marked, and what is due of the delayed ones.
    void removeDestroyed();

private:
    struct Delayed {
        Handle target;
        double due;
        std::uint64_t order;  // of the Destroy call
    };
    // What Destroy took: a game object with its subtree, or one behaviour.
    // Its kind is told apart once, when it is taken.
    struct Doomed {
        Object* object;
        GameObject* root;  // the object as a game object; nullptr for a behaviour

        Behaviour& behaviour() const;
    };

    void doom(GameObject& root);
    void destroyDueDelayed();
    void runDestroyHooks(const Doomed& d);
    void release(const Doomed& d);
    void release(Behaviour& b);
    void dropDeadObjects();
    void removeBehaviour(Behaviour& b);
    void removeObject(GameObject& root);

    Services s_;
    // A min-heap by due time: a frame reads only the destructions due in it,
    // and takes them in the order they were asked for.
    std::vector<Delayed> delayed_, dueNow_;
    std::uint64_t delayedAsked_ = 0;
    std::vector<Doomed> queue_;
    std::vector<GameObject*> dead_;
    std::vector<GameObject*> deadInOrder_;  // dead_ sorted by creation, for the object list
    // Buffers kept between frames so removing does not allocate once grown.
    std::vector<Doomed> removedScratch_, waveScratch_;
};

}  // namespace tw

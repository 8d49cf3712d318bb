#pragma once
// Base of every behaviour attached to a game object. A behaviour declares the
// hooks it needs as plain public member functions (no virtuals); the engine
// finds them per type (see BehaviourType):
//
//     class spinner : public tw::Behaviour {
//     public:
//         float speed = 90;
//         template <class V> void fields(V& v) { v("speed", speed); }
//         void Start() { StartCoroutine(blink()); }
//         void Update() { transform().Rotate({0, speed * tw::Time::deltaTime(), 0}); }
//     private:
//         tw::Routine blink() { for (;;) { co_await tw::wait(0.5f); ... } }
//     };
//
// Hooks: Awake, OnEnable, OnDisable, Start, Update, FixedUpdate, OnDestroy,
// OnPointerDown/Up/Enter/Exit(const PointerEvent&), OnTriggerEnter(Collider&),
// OnApplicationPause(bool), OnApplicationFocus(bool). A hook must be public,
// or the class must declare `friend class tw::BehaviourType;`; a hook the
// engine cannot see is simply never called. An exception escaping a hook is
// logged and the frame goes on.
// A behaviour must be copyable (Object::Instantiate clones it through its copy
// constructor); the copy starts fresh: not awake, not started, no routines.

#include "platform/object/Object.h"
#include "platform/time/Routine.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tw {

class BehaviourType;
class GameObject;
struct SharedCheck;
class Transform;

// BehaviourType::of<T>() (defined in BehaviourType.h).
template <class T>
const BehaviourType& behaviourTypeOf();

class Behaviour : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // Enabling runs OnEnable (and Start before the next Update); disabling runs
    // OnDisable and stops Update/FixedUpdate. Routines keep running.
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    const BehaviourType& behaviourType() const;
    // The id of its behaviour type (BehaviourType::id()).
    std::uint32_t typeId() const { return typeId_; }
    // Whether per-frame and per-step hooks run for this behaviour now: started,
    // enabled, on an active object and not being destroyed.
    inline bool canRun() const;
    bool hasStarted() const { return started_; }
    // OnEnable ran and OnDisable has not run since.
    bool onEnableRan() const { return enableCalled_; }

    template <class T>
    T* GetComponent() const;

    // Routines: run `routine` now up to its first co_await, then resume it as
    // its waits complete. It ends when it returns, when stopped, when this
    // behaviour is destroyed or when its object is deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    // Calls `call` after `delay` seconds of scaled time, then every `rate`
    // seconds (a routine; a zero delay calls it at once).
    RoutineId InvokeRepeating(std::function<void()> call, float delay, float rate);
    RoutineId Invoke(std::function<void()> call, float delay);
    // Looks at `check` now and then every check.interval() seconds of scaled
    // time until check.ends() holds, then runs check.then(*this); stopped and
    // ended like a routine (see SharedCheck.h). `check` must outlive it.
    RoutineId StartSharedCheck(const SharedCheck& check);

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Object(other), enabled_(other.enabled_) {}
    Behaviour& operator=(const Behaviour& other) {
        enabled_ = other.enabled_;
        return *this;
    }

private:
    friend class GameObject;  // binds the behaviours it adopts
    friend class Lifecycle;   // runs the lifecycle steps below
    friend class BehaviourLists;
    friend class RoutineScheduler;

    void bind(GameObject& owner, const BehaviourType& type);
    // Lifecycle steps. Each runs its hook only when the step is due and
    // records that it ran, so no hook runs twice in a row.
    // Awake: the first time, on an active object, not being destroyed.
    void runAwake();
    // OnEnable: after Awake, while enabled on an active object, not being
    // destroyed, unless it ran already. Returns whether it ran (Start is due).
    bool runEnable();
    // OnDisable after OnEnable.
    void runDisable();
    // OnDisable if due, then OnDestroy if it woke.
    void runDestroy();
    // Sets the enabled flag; after Awake, runs OnEnable or OnDisable as due.
    // Returns whether OnEnable ran.
    bool switchEnabled(bool enabled);

    // The flags and the type come first: they fill the padding at the end of
    // Object, so a behaviour takes 56 bytes of state before its own fields.
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool queuedForStart_ = false;
    std::uint16_t typeId_ = 0;  // BehaviourType::id() of its class (ids stay below 2^16)
    GameObject* owner_ = nullptr;
    std::uint64_t startOrder_ = 0;  // order of its Start among all behaviours (its place in its type's list)
    std::uint32_t routineEpoch_ = 0;  // bumped to end all routines at once
    std::uint32_t firstRoutine_ = 0;  // the scheduler's list of its routines (0: none)
};

}  // namespace tw

#include "platform/object/GameObject.h"

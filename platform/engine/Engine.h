#pragma once
// The running engine: the object table, the frame loop and the services the
// static facades (Time, Random, Physics, Input, Application, Clock, ...) reach.
// It coordinates; the jobs are done by Lifecycle (Awake, OnEnable, batches),
// Activation (active flags), Cloner (Instantiate), Destruction (Destroy and
// the removals at frame end) and StateHash.
// Constructing an Engine makes it the current one; destroying it destroys
// every object and restores the previous engine (normally none), so each test
// gets a fresh engine:
//
//     tw::Engine engine;
//     auto* go = tw::GameObject::Create("Spinner");
//     go->AddComponent<spinner>();
//     engine.runFrames(10);          // ten frames of 1/50 s
//     engine.runFor(2.0f);           // two seconds of real time
//
// The order of one frame is documented once, in Engine.cpp.

#include "platform/object/Handle.h"
#include "platform/object/OrderedList.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vec3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tw {

class Activation;
struct ApplicationState;
class AudioSystem;
class Behaviour;
class BehaviourLists;
class ClockSource;
class Cloner;
class Destruction;
class FrameClock;
class GameObject;
class InputSystem;
class Lifecycle;
class MaterialLibrary;
class Object;
class ObjectTable;
class PhysicsWorld;
class RandomSource;
class RoutineScheduler;
struct ScreenState;
class TagIndex;
class Transform;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; throws std::logic_error when there is none.
    static Engine& current();
    static Engine* currentOrNull();

    // Runs one frame of `realSeconds` (clamped to Time::maximumDeltaTime).
    void frame(float realSeconds);
    void runFrames(int count, float realSeconds = 0.02f);
    // Runs frames of `frameSeconds` until `realSeconds` of real time passed
    // (to the nearest whole frame).
    void runFor(double realSeconds, float frameSeconds = 0.02f);
    std::uint64_t frameCount() const;

    // Objects created (and behaviours added) inside a batch wait for its end:
    // then Awake runs for all of them in one pass, then OnEnable, all before
    // any Start. Batches nest; the outermost end runs the hooks.
    void beginBatch();
    void endBatch();
    bool inBatch() const;

    GameObject* createObject(std::string name, Transform* parent = nullptr);
    // A prototype object for a template (see GameObject::isPrototype).
    GameObject* createPrototype(std::string name, Transform* parent = nullptr);
    GameObject* instantiate(const GameObject& original, const Vec3* position, const Quaternion* rotation,
                            Transform* parent);
    void destroy(Object* object, float delay);
    // Removes everything destroyed so far right now (the scene manager uses
    // this between unloading one scene and loading the next).
    void flushDestroyed();
    Object* resolve(Handle handle) const;
    // Every live game object (prototypes included) in creation order.
    std::span<GameObject* const> objects() const;

    // Step 5 of the frame: drawing (the window backend sets it).
    void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
    // Step 8 of the frame: a scene activation that became due.
    void setFrameEndHook(std::function<void()> hook) { frameEndHook_ = std::move(hook); }
    // After each fixed step (1c done): the benchmarks read the clock here to
    // time the physics steps apart from the rest of the frame.
    void setStepEndHook(std::function<void()> hook) { stepEndHook_ = std::move(hook); }

    // Order-independent of memory layout: a hash of every live non-prototype
    // object (name, tag, active flag, transform) and its behaviours (type,
    // enabled flag, configured fields), in creation order.
    std::uint64_t stateHash() const;

    // Services.
    FrameClock& clock() { return *frameClock_; }
    RandomSource& random() { return *random_; }
    // Draws that change only what is heard or seen (see Random::PresentationRange).
    RandomSource& presentationRandom() { return *presentationRandom_; }
    RoutineScheduler& routines() { return *routines_; }
    PhysicsWorld& physics() { return *physics_; }
    InputSystem& input() { return *input_; }
    ApplicationState& application() { return *application_; }
    ClockSource& wallClock() { return *wallClock_; }
    AudioSystem& audio() { return *audio_; }
    MaterialLibrary& materials() { return *materials_; }
    ScreenState& screen() { return *screen_; }
    TagIndex& tags() { return *tags_; }
    BehaviourLists& lists() { return *lists_; }

    // Called by GameObject, Behaviour, Transform and Cloner.
    Behaviour* attach(GameObject& owner, std::unique_ptr<Behaviour> behaviour);
    void setActive(GameObject& object, bool active);
    void setEnabled(Behaviour& behaviour, bool enabled);
    void reparented(GameObject& object);

private:
    GameObject* makeObject(std::string name, Transform* parent, bool prototype);

    Engine* previous_ = nullptr;
    std::unique_ptr<ObjectTable> table_;
    std::unique_ptr<FrameClock> frameClock_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<RandomSource> presentationRandom_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<ApplicationState> application_;
    std::unique_ptr<ClockSource> wallClock_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<MaterialLibrary> materials_;
    std::unique_ptr<ScreenState> screen_;
    std::unique_ptr<TagIndex> tags_;
    std::unique_ptr<BehaviourLists> lists_;
    OrderedList<GameObject> objects_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<Activation> activation_;
    std::unique_ptr<Cloner> cloner_;
    std::unique_ptr<Destruction> destruction_;
    std::function<void()> renderHook_;
    std::function<void()> frameEndHook_;
    std::function<void()> stepEndHook_;
};

}  // namespace tw

// The frame loop. One frame, in this order:
//
//   0. pointer events injected since the last frame are dispatched;
//   1. fixed steps: the scaled frame time goes into an accumulator and each
//      due step of fixedDeltaTime (at most maxStepsPerFrame per frame) runs
//        a. Start for behaviours not yet started,
//        b. FixedUpdate per behaviour type,
//        c. trigger contacts (OnTriggerEnter for pairs that began touching);
//      with time scale s and step 0.02·s that is 50 steps per real second,
//      and a time scale of 0 runs none;
//   2. Start for behaviours not yet started;
//   3. Update per behaviour type;
//   4. routines due this frame (scaled waits, conditions, next frame);
//   5. render hook (the window backend draws; nothing when headless);
//   6. end-of-frame routines;
//   7. objects destroyed during the frame (and delayed destructions now due)
//      are removed: OnDisable, OnDestroy, their routines end, Refs read empty;
//   8. frame-end hook (a scene activation that became due).
//
// Structural changes never happen inside a hook loop: an object spawned
// during a phase joins the per-type lists at the next start point (1a or 2)
// and first acts in the phase after that; destruction is applied at step 7.
// Per-type lists are walked in type id order, instances in the order they
// started. Hooks of objects being destroyed are not called any more.

#include "platform/engine/Engine.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Activation.h"
#include "platform/engine/Cloner.h"
#include "platform/engine/Destruction.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/StateHash.h"
#include "platform/input/InputSystem.h"
#include "platform/object/BehaviourLists.h"
#include "platform/object/BehaviourType.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TagIndex.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/system/ApplicationState.h"
#include "platform/system/Log.h"
#include "platform/system/ScreenState.h"
#include "platform/time/ClockSource.h"
#include "platform/time/FrameClock.h"
#include "platform/time/RandomSource.h"
#include "platform/time/RoutineScheduler.h"

#include <stdexcept>

namespace tw {

namespace {
Engine* currentEngine = nullptr;
}  // namespace

Engine::Engine()
    : previous_(currentEngine),
      table_(std::make_unique<ObjectTable>()),
      frameClock_(std::make_unique<FrameClock>()),
      random_(std::make_unique<RandomSource>()),
      presentationRandom_(std::make_unique<RandomSource>(~RandomSource::defaultSeed)),
      routines_(std::make_unique<RoutineScheduler>(*frameClock_)),
      physics_(std::make_unique<PhysicsWorld>()),
      input_(std::make_unique<InputSystem>()),
      application_(std::make_unique<ApplicationState>()),
      wallClock_(std::make_unique<ClockSource>()),
      audio_(std::make_unique<AudioSystem>()),
      materials_(std::make_unique<MaterialLibrary>()),
      screen_(std::make_unique<ScreenState>()),
      tags_(std::make_unique<TagIndex>()),
      lists_(std::make_unique<BehaviourLists>()),
      lifecycle_(std::make_unique<Lifecycle>(*lists_)),
      activation_(std::make_unique<Activation>(*lifecycle_)),
      cloner_(std::make_unique<Cloner>(*this)),
      destruction_(std::make_unique<Destruction>(
          Destruction::Services{*table_, *frameClock_, *routines_, *lists_, *tags_, *lifecycle_, objects_})) {
    currentEngine = this;
    HandleSlots::current = &table_->slots();
}

Engine::~Engine() {
    routines_->clear();
    table_->clear();
    objects_.clear();
    if (currentEngine == this) {
        currentEngine = previous_;
        HandleSlots::current = previous_ ? &previous_->table_->slots() : nullptr;
    }
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

Engine* Engine::currentOrNull() { return currentEngine; }

Object* Engine::resolve(Handle handle) const { return table_->resolve(handle); }

std::uint64_t Engine::frameCount() const { return frameClock_->frameCount(); }

void Engine::frame(float realSeconds) {
    frameClock_->beginFrame(realSeconds);
    input_->dispatch();
    while (frameClock_->beginStep()) {
        lists_->runStarts();
        lists_->runFixedUpdate();
        physics_->runTriggerContacts();
        frameClock_->endStep();
        if (stepEndHook_) stepEndHook_();
    }
    lists_->runStarts();
    lists_->runUpdate();
    routines_->runDue();
    if (renderHook_) renderHook_();
    routines_->runEndOfFrame();
    destruction_->removeDestroyed();
    if (frameEndHook_) frameEndHook_();
}

void Engine::runFrames(int count, float realSeconds) {
    for (int i = 0; i < count; ++i) frame(realSeconds);
}

void Engine::runFor(double realSeconds, float frameSeconds) {
    // Frames while more than half a frame remains, so float frame lengths
    // that do not add up exactly still give the expected number of frames.
    const double end = frameClock_->unscaledTime() + realSeconds - frameSeconds / 2.0;
    while (frameClock_->unscaledTime() < end) frame(frameSeconds);
}

void Engine::beginBatch() { lifecycle_->beginBatch(); }

void Engine::endBatch() { lifecycle_->endBatch(); }

bool Engine::inBatch() const { return lifecycle_->inBatch(); }

std::span<GameObject* const> Engine::objects() const { return objects_; }

GameObject* Engine::createObject(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, false);
}

GameObject* Engine::createPrototype(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, true);
}

GameObject* Engine::makeObject(std::string name, Transform* parent, bool prototype) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), parent, prototype));
    GameObject* go = owned.get();
    table_->add(*go);
    table_->own(std::move(owned));
    objects_.push_back(go);
    if (!go->isPrototype()) tags_->add(*go);
    return go;
}

Behaviour* Engine::attach(GameObject& owner, std::unique_ptr<Behaviour> behaviour) {
    if (!behaviour) return nullptr;
    const Behaviour& added = *behaviour;
    const BehaviourType* type = BehaviourType::find(typeid(added));
    if (!type) {
        Log::error("behaviour added to '" + owner.name() + "' has an unknown type; use AddComponent or register it");
        return nullptr;
    }
    Behaviour& b = owner.adopt(std::move(behaviour), *type);
    table_->add(b);
    if (!owner.isPrototype()) lifecycle_->wake(b);
    return &b;
}

void Engine::setActive(GameObject& object, bool active) { activation_->setActive(object, active); }

void Engine::setEnabled(Behaviour& behaviour, bool enabled) { lifecycle_->setEnabled(behaviour, enabled); }

void Engine::reparented(GameObject& object) {
    activation_->follow(object);
    physics_->reshaped(object);
}

GameObject* Engine::instantiate(const GameObject& original, const Vec3* position, const Quaternion* rotation,
                                Transform* parent) {
    return cloner_->instantiate(original, position, rotation, parent);
}

void Engine::destroy(Object* object, float delay) { destruction_->destroy(object, delay); }

void Engine::flushDestroyed() { destruction_->removeDestroyed(); }

std::uint64_t Engine::stateHash() const { return StateHash::of(objects_); }

}  // namespace tw

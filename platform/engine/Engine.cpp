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

#include "platform/system/ApplicationState.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/BehaviourLists.h"
#include "platform/object/BehaviourType.h"
#include "platform/time/ClockSource.h"
#include "platform/time/FrameClock.h"
#include "platform/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/system/Log.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/object/ObjectTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/RandomSource.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/system/ScreenState.h"
#include "platform/physics/TagIndex.h"

#include <algorithm>
#include <stdexcept>

namespace tw {

namespace {

Engine* currentEngine = nullptr;

template <class F>
void forSubtree(GameObject& root, F&& visit) {
    visit(root);
    for (Transform* child : root.transform().children()) forSubtree(child->gameObject(), visit);
}

}  // namespace

Object* resolveHandle(Handle handle) {
    return currentEngine ? currentEngine->resolve(handle) : nullptr;
}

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
      lists_(std::make_unique<BehaviourLists>()) {
    currentEngine = this;
}

Engine::~Engine() {
    routines_->clear();
    table_->clear();
    objects_.clear();
    if (currentEngine == this) currentEngine = previous_;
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
    removeDestroyed();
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

void Engine::beginBatch() { ++batchDepth_; }

void Engine::endBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ == 0) flushAwake();
}

const std::vector<GameObject*>& Engine::objects() const { return objects_; }

GameObject* Engine::createObject(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, false);
}

GameObject* Engine::createPrototype(std::string name, Transform* parent) {
    return makeObject(std::move(name), parent, true);
}

GameObject* Engine::makeObject(std::string name, Transform* parent, bool prototype) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    table_->add(*go);
    table_->own(std::move(owned));
    objects_.push_back(go);
    if (parent) {
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
        go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
        prototype = prototype || parent->gameObject().prototype_;
    }
    go->prototype_ = prototype;
    if (!prototype) tags_->add(*go);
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
    Behaviour* b = behaviour.get();
    b->owner_ = &owner;
    b->type_ = type;
    table_->add(*b);
    owner.behaviours_.push_back(std::move(behaviour));
    if (owner.prototype_) return b;
    pendingAwake_.push_back(b);
    if (batchDepth_ == 0) flushAwake();
    return b;
}

// Awake for every pending behaviour on an active object, then OnEnable for
// the enabled ones; repeated while hooks add more.
// The two lists trade buffers, so their capacity is kept between flushes.
void Engine::flushAwake() {
    std::vector<Behaviour*>& wave = awakeWave_;
    while (!pendingAwake_.empty()) {
        wave.clear();
        wave.swap(pendingAwake_);
        ++batchDepth_;
        for (Behaviour* b : wave) {
            if (b->awoken_ || b->isBeingDestroyed() || !b->owner_->activeInHierarchy_) continue;
            b->awoken_ = true;
            if (b->type_->awake) b->type_->awake(*b);
        }
        for (Behaviour* b : wave) {
            if (!b->awoken_ || b->enableCalled_ || !b->enabled_ || b->isBeingDestroyed() ||
                !b->owner_->activeInHierarchy_)
                continue;
            b->enableCalled_ = true;
            if (b->type_->onEnable) b->type_->onEnable(*b);
            lists_->queueStart(*b);
        }
        --batchDepth_;
    }
    wave.clear();
}

void Engine::setActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    const Transform* parent = object.transform_.parent_;
    const bool now = active && (!parent || parent->gameObject().activeInHierarchy_);
    if (now == object.activeInHierarchy_) return;
    if (now) activate(object);
    else deactivate(object);
}

void Engine::activate(GameObject& root) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!go->activeSelf_) continue;
        go->activeInHierarchy_ = true;
        if (!go->prototype_)
            for (auto& b : go->behaviours_) pendingAwake_.push_back(b.get());
        for (auto it = go->transform_.children_.rbegin(); it != go->transform_.children_.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    if (batchDepth_ == 0) flushAwake();
}

void Engine::deactivate(GameObject& root) {
    std::vector<Behaviour*> disabled;
    forSubtree(root, [&](GameObject& go) {
        if (!go.activeInHierarchy_) return;
        go.activeInHierarchy_ = false;
        for (auto& b : go.behaviours_) {
            ++b->routineEpoch_;
            if (b->enableCalled_) disabled.push_back(b.get());
        }
    });
    for (Behaviour* b : disabled) {
        b->enableCalled_ = false;
        if (b->type_->onDisable) b->type_->onDisable(*b);
    }
}

void Engine::setEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled) return;
    b.enabled_ = enabled;
    if (!b.awoken_ || b.isBeingDestroyed()) return;
    if (enabled && !b.enableCalled_ && b.owner_->activeInHierarchy_) {
        b.enableCalled_ = true;
        if (b.type_->onEnable) b.type_->onEnable(b);
        lists_->queueStart(b);
    } else if (!enabled && b.enableCalled_) {
        b.enableCalled_ = false;
        if (b.type_->onDisable) b.type_->onDisable(b);
    }
}

void Engine::reparented(GameObject& object) {
    const Transform* parent = object.transform_.parent_;
    const bool now = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now != object.activeInHierarchy_) {
        if (now) activate(object);
        else deactivate(object);
    }
    physics_->moved(object);
}

GameObject* Engine::instantiate(const GameObject& original, const Vec3* position, const Quaternion* rotation,
                                Transform* parent) {
    beginBatch();
    // The map borrows a kept buffer (a nested copy, made by a hook at the end
    // of the batch, finds it returned).
    BehaviourType::HandleMap map;
    map.swap(cloneMap_);
    GameObject* copy = cloneTree(original, parent, map);
    std::sort(map.begin(), map.end(), [](const auto& a, const auto& b) {
        return a.first.index != b.first.index ? a.first.index < b.first.index
                                              : a.first.generation < b.first.generation;
    });
    forSubtree(*copy, [&](GameObject& go) {
        for (auto& b : go.behaviours_)
            if (b->type_->remapRefs) b->type_->remapRefs(*b, map);
    });
    if (position) copy->transform_.setPosition(*position);
    if (rotation) copy->transform_.setRotation(*rotation);
    map.clear();
    cloneMap_.swap(map);
    endBatch();
    return copy;
}

GameObject* Engine::cloneTree(const GameObject& original, Transform* parent, BehaviourType::HandleMap& map) {
    GameObject* copy = makeObject(original.name_, parent, false);
    copy->setTag(original.tag_);
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    copy->activeInHierarchy_ = original.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    const Transform& from = original.transform_;
    copy->transform_.localPosition_ = from.localPosition_;
    copy->transform_.localRotation_ = from.localRotation_;
    copy->transform_.localScale_ = from.localScale_;
    copy->behaviours_.reserve(original.behaviours_.size());
    map.emplace_back(original.handle(), copy->handle());
    for (const auto& b : original.behaviours_) {
        if (!b->type_->clone) {
            Log::error(b->type_->name() + " on '" + original.name_ + "' cannot be copied; left out of the copy");
            continue;
        }
        Behaviour* cloned = attach(*copy, b->type_->clone(*b));
        if (cloned) map.emplace_back(b->handle(), cloned->handle());
    }
    for (const Transform* child : from.children_) cloneTree(child->gameObject(), &copy->transform_, map);
    return copy;
}

void Engine::destroy(Object* object, float delay) {
    if (!object || object->doomed_) return;
    if (delay > 0) {
        delayed_.push_back({object->handle(), frameClock_->frameTime() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) doom(*go);
    else {
        object->doomed_ = true;
        destroyQueue_.push_back(object);
    }
}

void Engine::doom(GameObject& root) {
    forSubtree(root, [](GameObject& go) {
        go.doomed_ = true;
        for (auto& b : go.behaviours_) b->doomed_ = true;
    });
    destroyQueue_.push_back(&root);
}

void Engine::flushDestroyed() { removeDestroyed(); }

std::uint64_t Engine::stateHash() const {
    FieldHasher h;
    for (const GameObject* go : objects_) {
        if (go->prototype_) continue;
        const Transform& t = go->transform_;
        h.add(go->name_);
        h.add(go->tag_);
        h.add(go->layer_);
        h.add(go->activeSelf_);
        h.addWord(t.parent_ ? t.parent_->gameObject().sequence() : 0);
        h.add(t.localPosition_);
        h.add(t.localRotation_);
        h.add(t.localScale_);
        for (const auto& b : go->behaviours_) {
            h.add(b->type_->name());
            h.add(b->enabled_);
            if (b->type_->hashFields) b->type_->hashFields(*b, h);
        }
    }
    return h.value();
}

void Engine::destroyDueDelayed() {
    const double now = frameClock_->frameTime();
    std::erase_if(delayed_, [&](const DelayedDestroy& d) {
        if (now < d.due - 1e-6) return false;
        if (Object* o = resolve(d.target)) destroy(o, 0);
        return true;
    });
}

// OnDisable then OnDestroy, once per behaviour.
void Engine::runDestroyHooks(Behaviour& b) {
    if (b.enableCalled_) {
        b.enableCalled_ = false;
        if (b.type_->onDisable) b.type_->onDisable(b);
    }
    if (b.awoken_) {
        b.awoken_ = false;
        if (b.type_->onDestroy) b.type_->onDestroy(b);
    }
}

void Engine::removeDestroyed() {
    destroyDueDelayed();
    if (destroyQueue_.empty()) return;
    // Kept buffers, borrowed (a hook that flushes again gets fresh ones).
    std::vector<Object*> removed, wave;
    removed.swap(removedScratch_);
    wave.swap(destroyWave_);
    while (!destroyQueue_.empty()) {
        wave.clear();
        wave.swap(destroyQueue_);
        for (Object* o : wave) {
            removed.push_back(o);
            if (auto* go = dynamic_cast<GameObject*>(o))
                forSubtree(*go, [&](GameObject& g) {
                    for (auto& b : g.behaviours_) runDestroyHooks(*b);
                });
            else runDestroyHooks(static_cast<Behaviour&>(*o));
        }
    }
    routines_->sweep();
    lists_->compact();
    for (Object* o : removed) {
        if (auto* go = dynamic_cast<GameObject*>(o)) removeObject(*go);
        else removeBehaviour(static_cast<Behaviour&>(*o));
    }
    std::erase_if(objects_, [](GameObject* go) { return go->doomed_; });
    for (GameObject* go : dead_) table_->remove(*go);
    dead_.clear();
    removed.clear();
    wave.clear();
    removedScratch_.swap(removed);
    destroyWave_.swap(wave);
}

void Engine::removeBehaviour(Behaviour& b) {
    GameObject& owner = *b.owner_;
    if (owner.doomed_) return;  // goes with its object
    table_->remove(b);
    auto& list = owner.behaviours_;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &b; }));
}

void Engine::removeObject(GameObject& root) {
    if (Transform* parent = root.transform_.parent_; parent && !parent->gameObject().doomed_) {
        auto& siblings = parent->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform_));
        root.transform_.parent_ = nullptr;
        root.transform_.childrenMoved();
    }
    forSubtree(root, [&](GameObject& go) {
        if (!go.prototype_) tags_->remove(go);
        for (auto& b : go.behaviours_) table_->remove(*b);
        dead_.push_back(&go);
    });
}

}  // namespace tw

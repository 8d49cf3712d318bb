/*
 * Takes a behaviour through its life and hands its coroutines and delayed calls to the current
 * engine's scheduler. bind must come first, since the other steps reach the owner and the type's
 * hooks through it. awoken_ and enableCalled_ record which hooks are due, which keeps enable and
 * disable in pairs and makes a repeated call do nothing.
 */
#include "platform/object/Behaviour.h"

#include "platform/object/BehaviourType.h"

#include "platform/engine/Engine.h"
#include "platform/time/FrameClock.h"
#include "platform/object/GameObject.h"
#include "platform/system/Log.h"
#include "platform/time/RoutineScheduler.h"

namespace tw {

namespace {

// Calls `call` at `first` and then every `rate` seconds of scaled time, on a
// fixed schedule (a late frame does not push later calls back).
Routine repeating(std::function<void()> call, double first, float rate, bool once) {
    double next = first;
    // With a delay of zero the first time equals the frame time, so the call is made without a
    // wait.
    if (next > Engine::current().clock().frameTime()) co_await waitUntilTime(next);
    for (;;) {
        // A call that throws a standard exception is logged and does not end the repetition.
        try {
            call();
        } catch (const std::exception& e) {
            Log::error(std::string("invoked call failed: ") + e.what());
        }
        if (once) co_return;
        if (rate > 0) {
            next += rate;
            co_await waitUntilTime(next);
        } else {
            co_await nextFrame();
        }
    }
}

}  // namespace

Transform& Behaviour::transform() const { return owner_->transform(); }

bool Behaviour::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Behaviour::setEnabled(bool enabled) { Engine::current().setEnabled(*this, enabled); }

const BehaviourType& Behaviour::behaviourType() const { return BehaviourType::withId(typeId_); }

void Behaviour::bind(GameObject& owner, const BehaviourType& type) {
    owner_ = &owner;
    // Only the id is kept, in 16 bits, and behaviourType looks the type up by it, so ids must stay
    // below 65536.
    typeId_ = static_cast<std::uint16_t>(type.id());
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !owner_->isPrototype();
}

void Behaviour::runAwake() {
    if (awoken_ || isBeingDestroyed() || !owner_->activeInHierarchy()) return;
    // Set before the hook runs, so a hook that leads back here does not awake the behaviour twice.
    awoken_ = true;
    if (auto awake = behaviourType().awake) awake(*this);
}

// Returns whether the enable step was taken now, even if the type has no onEnable hook.
bool Behaviour::runEnable() {
    if (!awoken_ || enableCalled_ || !enabled_ || isBeingDestroyed() || !owner_->activeInHierarchy()) return false;
    enableCalled_ = true;
    if (auto onEnable = behaviourType().onEnable) onEnable(*this);
    return true;
}

void Behaviour::runDisable() {
    // Asks only whether enable ran, not whether the owner is active, so the pair is completed on
    // an object that is already inactive.
    if (!enableCalled_) return;
    enableCalled_ = false;
    if (auto onDisable = behaviourType().onDisable) onDisable(*this);
}

// Disable comes before destroy, and a behaviour that never awoke gets no onDestroy.
void Behaviour::runDestroy() {
    runDisable();
    if (!awoken_) return;
    awoken_ = false;
    if (auto onDestroy = behaviourType().onDestroy) onDestroy(*this);
}

// True only when switching on took the enable step; switching off returns false as well. Before
// awake just the flag changes, and a later runEnable reads it.
bool Behaviour::switchEnabled(bool enabled) {
    if (enabled_ == enabled) return false;
    enabled_ = enabled;
    if (!awoken_ || isBeingDestroyed()) return false;
    if (enabled) return runEnable();
    runDisable();
    return false;
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    return Engine::current().routines().start(*this, std::move(routine));
}

RoutineId Behaviour::StartSharedCheck(const SharedCheck& check) {
    return Engine::current().routines().startCheck(*this, check);
}

void Behaviour::StopCoroutine(RoutineId id) { Engine::current().routines().stop(id); }

void Behaviour::StopAllCoroutines() {
    ++routineEpoch_;
    if (firstRoutine_) Engine::current().routines().stopAllOf(*this);
}

// With a rate, a repeating call of the scheduler's (no coroutine per owner).
RoutineId Behaviour::InvokeRepeating(std::function<void()> call, float delay, float rate) {
    // A negative delay counts as zero.
    const double first = Engine::current().clock().frameTime() + std::max(0.0f, delay);
    if (rate > 0) return Engine::current().routines().startRepeating(*this, std::move(call), first, rate);
    // A rate of zero or less means one call per frame.
    return StartCoroutine(repeating(std::move(call), first, rate, false));
}

RoutineId Behaviour::Invoke(std::function<void()> call, float delay) {
    const double first = Engine::current().clock().frameTime() + std::max(0.0f, delay);
    return StartCoroutine(repeating(std::move(call), first, 0, true));
}

}  // namespace tw

#pragma once
// The per-type hook table of a behaviour class. BehaviourType::of<T>() builds
// it once per class from the hooks T declares (checked with `requires`), so
// the engine calls each hook without a virtual call per object and walks only
// the types that define a per-frame or per-step hook. Update and FixedUpdate
// run as one loop per type over that type's instances (or the type's own
// FixedUpdateAll over them).

#include "platform/object/Behaviour.h"
#include "platform/fields/FieldHasher.h"
#include "platform/fields/FieldWalker.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tw {

class Collider;
struct PointerEvent;

class BehaviourType {
public:
    using Hook = void (*)(Behaviour&);
    using RunAll = void (*)(std::span<Behaviour* const>);
    using PointerHook = void (*)(Behaviour&, const PointerEvent&);
    using TriggerHook = void (*)(Behaviour&, Collider&);
    using FlagHook = void (*)(Behaviour&, bool);
    using Clone = std::unique_ptr<Behaviour> (*)(const Behaviour&);
    // Old handle -> new handle, sorted by old handle (index, generation).
    using HandleMap = std::vector<std::pair<Handle, Handle>>;
    using RemapRefs = void (*)(Behaviour&, const HandleMap&);
    using HashFields = void (*)(Behaviour&, FieldHasher&);

    template <class T>
    static const BehaviourType& of();

    // Small integer, in the order types were first used; indexes per-type lists.
    std::uint32_t id() const { return id_; }
    // The class name without namespace, e.g. "spinner".
    const std::string& name() const { return name_; }
    static std::uint32_t count();
    // The type whose id() is `id` (one of those made so far).
    static const BehaviourType& withId(std::uint32_t id);
    // A readable class name from a mangled one, without its namespaces.
    static std::string nameOf(const char* mangled);
    // The type of a behaviour class whose BehaviourType::of<T>() has been
    // made (by AddComponent, the registry or a test), or nullptr.
    static const BehaviourType* find(const std::type_info& type);

    // Each null when the class has no such hook.
    Hook awake = nullptr;
    Hook onEnable = nullptr;
    Hook onDisable = nullptr;
    Hook start = nullptr;
    Hook onDestroy = nullptr;
    RunAll update = nullptr;       // calls Update on each instance that canRun()
    RunAll fixedUpdate = nullptr;  // calls FixedUpdate on each instance that canRun() (or FixedUpdateAll)
    PointerHook pointerDown = nullptr;
    PointerHook pointerUp = nullptr;
    PointerHook pointerEnter = nullptr;
    PointerHook pointerExit = nullptr;
    TriggerHook triggerEnter = nullptr;
    FlagHook applicationPause = nullptr;
    FlagHook applicationFocus = nullptr;
    Clone clone = nullptr;          // copy constructor; null for non-copyable classes
    RemapRefs remapRefs = nullptr;  // points Refs in configured fields from originals to copies
    HashFields hashFields = nullptr;  // adds the configured fields to a state hash

    // Logs an exception that escaped a hook: "HOOK of TYPE on 'OBJECT': what".
    static void report(const char* hook, const Behaviour& b, const std::exception& e);
    static void reportUnknown(const char* hook, const Behaviour& b);

private:
    explicit BehaviourType(const std::type_info& type);
    static Handle mapped(const HandleMap& map, Handle h);
    static const BehaviourType& registerType(BehaviourType type, const std::type_info& info);

    template <class T>
    static BehaviourType make();

    std::uint32_t id_;
    std::string name_;
};

namespace detail {

// Runs one hook call, logging (not propagating) what it throws, so one faulty
// behaviour cannot stop the frame.
template <class F>
void guarded(const char* hook, Behaviour& b, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        BehaviourType::report(hook, b, e);
    } catch (...) {
        BehaviourType::reportUnknown(hook, b);
    }
}

}  // namespace detail

template <class T>
const BehaviourType& BehaviourType::of() {
    static_assert(std::is_base_of_v<Behaviour, T>, "BehaviourType::of<T>: T must derive from tw::Behaviour");
    static const BehaviourType& type = registerType(make<T>(), typeid(T));
    return type;
}

template <class T>
const BehaviourType& behaviourTypeOf() {
    return BehaviourType::of<T>();
}

template <class T>
BehaviourType BehaviourType::make() {
    BehaviourType t(typeid(T));
    if constexpr (requires(T& b) { b.Awake(); })
        t.awake = [](Behaviour& b) { detail::guarded("Awake", b, [&] { static_cast<T&>(b).Awake(); }); };
    if constexpr (requires(T& b) { b.OnEnable(); })
        t.onEnable = [](Behaviour& b) { detail::guarded("OnEnable", b, [&] { static_cast<T&>(b).OnEnable(); }); };
    if constexpr (requires(T& b) { b.OnDisable(); })
        t.onDisable = [](Behaviour& b) { detail::guarded("OnDisable", b, [&] { static_cast<T&>(b).OnDisable(); }); };
    if constexpr (requires(T& b) { b.Start(); })
        t.start = [](Behaviour& b) { detail::guarded("Start", b, [&] { static_cast<T&>(b).Start(); }); };
    if constexpr (requires(T& b) { b.OnDestroy(); })
        t.onDestroy = [](Behaviour& b) { detail::guarded("OnDestroy", b, [&] { static_cast<T&>(b).OnDestroy(); }); };
    if constexpr (requires(T& b) { b.Update(); })
        t.update = [](std::span<Behaviour* const> all) {
            for (std::size_t i = 0; i < all.size(); ++i)
                if (Behaviour* b = all[i]; b->canRun())
                    detail::guarded("Update", *b, [&] { static_cast<T*>(b)->Update(); });
        };
    // A class whose step walks all its instances together (shared values read
    // once, one tight loop) declares `static void FixedUpdateAll(std::span<
    // Behaviour* const>)` instead; it gets the started instances in start
    // order and must itself skip those that cannot run and guard each call.
    if constexpr (requires(std::span<Behaviour* const> all) { T::FixedUpdateAll(all); })
        t.fixedUpdate = [](std::span<Behaviour* const> all) { T::FixedUpdateAll(all); };
    else if constexpr (requires(T& b) { b.FixedUpdate(); })
        t.fixedUpdate = [](std::span<Behaviour* const> all) {
            for (std::size_t i = 0; i < all.size(); ++i)
                if (Behaviour* b = all[i]; b->canRun())
                    detail::guarded("FixedUpdate", *b, [&] { static_cast<T*>(b)->FixedUpdate(); });
        };
    if constexpr (requires(T& b, const PointerEvent& e) { b.OnPointerDown(e); })
        t.pointerDown = [](Behaviour& b, const PointerEvent& e) {
            detail::guarded("OnPointerDown", b, [&] { static_cast<T&>(b).OnPointerDown(e); });
        };
    if constexpr (requires(T& b, const PointerEvent& e) { b.OnPointerUp(e); })
        t.pointerUp = [](Behaviour& b, const PointerEvent& e) {
            detail::guarded("OnPointerUp", b, [&] { static_cast<T&>(b).OnPointerUp(e); });
        };
    if constexpr (requires(T& b, const PointerEvent& e) { b.OnPointerEnter(e); })
        t.pointerEnter = [](Behaviour& b, const PointerEvent& e) {
            detail::guarded("OnPointerEnter", b, [&] { static_cast<T&>(b).OnPointerEnter(e); });
        };
    if constexpr (requires(T& b, const PointerEvent& e) { b.OnPointerExit(e); })
        t.pointerExit = [](Behaviour& b, const PointerEvent& e) {
            detail::guarded("OnPointerExit", b, [&] { static_cast<T&>(b).OnPointerExit(e); });
        };
    if constexpr (requires(T& b, Collider& c) { b.OnTriggerEnter(c); })
        t.triggerEnter = [](Behaviour& b, Collider& c) {
            detail::guarded("OnTriggerEnter", b, [&] { static_cast<T&>(b).OnTriggerEnter(c); });
        };
    if constexpr (requires(T& b) { b.OnApplicationPause(true); })
        t.applicationPause = [](Behaviour& b, bool v) {
            detail::guarded("OnApplicationPause", b, [&] { static_cast<T&>(b).OnApplicationPause(v); });
        };
    if constexpr (requires(T& b) { b.OnApplicationFocus(true); })
        t.applicationFocus = [](Behaviour& b, bool v) {
            detail::guarded("OnApplicationFocus", b, [&] { static_cast<T&>(b).OnApplicationFocus(v); });
        };
    if constexpr (std::is_copy_constructible_v<T>)
        t.clone = [](const Behaviour& b) -> std::unique_ptr<Behaviour> {
            return std::make_unique<T>(static_cast<const T&>(b));
        };
    if constexpr (HasFields<T>)
        t.remapRefs = [](Behaviour& b, const HandleMap& map) {
            FieldWalker walk([&](auto& value) {
                if constexpr (isRef<std::decay_t<decltype(value)>>) value.handleSlot() = mapped(map, value.handle());
            });
            static_cast<T&>(b).fields(walk);
        };
    if constexpr (HasFields<T>)
        t.hashFields = [](Behaviour& b, FieldHasher& hasher) { static_cast<T&>(b).fields(hasher); };
    return t;
}

}  // namespace tw

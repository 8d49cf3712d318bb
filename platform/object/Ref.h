#pragma once
// Ref<T>: a weak reference to a GameObject, a behaviour or a Transform. It
// reads as empty once its object is gone (from the end of the frame in which
// the object was destroyed). Behaviours keep Refs, never raw pointers, across
// frames.
//
//     Ref<spinner> partner;
//     if (partner) partner->speed = 2;
//
// Using `->` or `*` on an empty Ref throws MissingReferenceError; the engine
// catches it around every hook, logs it and carries on with the next call.

#include "platform/object/Handle.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace tw {

class GameObject;
class Transform;

class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwMissingReference(const char* typeName);

// How a referenced type maps to a handle. A Transform is named by its object.
template <class T>
struct RefTraits {
    static Handle handleOf(const T& target) { return target.handle(); }
    static T* resolve(Handle h) { return static_cast<T*>(resolveHandle(h)); }
};

Handle transformHandle(const Transform& transform);
Transform* resolveTransform(Handle handle);

template <>
struct RefTraits<Transform> {
    static Handle handleOf(const Transform& t) { return transformHandle(t); }
    static Transform* resolve(Handle h) { return resolveTransform(h); }
};

template <class T>
class Ref {
public:
    using element_type = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? RefTraits<T>::handleOf(*target) : Handle{}) {}
    Ref(T& target) : handle_(RefTraits<T>::handleOf(target)) {}
    template <class U>
        requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
    Ref(const Ref<U>& other) : handle_(other.handle()) {}

    static Ref fromHandle(Handle h) {
        Ref r;
        r.handle_ = h;
        return r;
    }

    T* get() const { return handle_ ? RefTraits<T>::resolve(handle_) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throwMissingReference(typeid(T).name());
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }

    Handle handle() const { return handle_; }
    void reset() { handle_ = {}; }
    // The raw handle slot, for code that remaps references between copies.
    Handle& handleSlot() { return handle_; }

    // Two Refs are equal when they name the same live object; every empty or
    // stale Ref equals nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    Handle handle_{};
};

}  // namespace tw

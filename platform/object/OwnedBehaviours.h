#pragma once
// The behaviours one game object owns, in the order they were attached: an
// array from the object pool with a 32-bit size and capacity, 16 bytes in
// the object instead of a std::vector's 24. Read like a vector (size(), [i],
// begin()/end() over std::unique_ptr<Behaviour>); only the object adds and
// removes. As with a vector, adding may move the array: loops that can
// attach behaviours go by index.

#include "platform/object/Behaviour.h"
#include "platform/object/ObjectPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace tw {

class OwnedBehaviours {
public:
    using value_type = std::unique_ptr<Behaviour>;

    OwnedBehaviours() = default;
    OwnedBehaviours(const OwnedBehaviours&) = delete;
    OwnedBehaviours& operator=(const OwnedBehaviours&) = delete;
    ~OwnedBehaviours() {
        for (std::uint32_t i = 0; i < size_; ++i) data_[i].~value_type();
        ObjectPool::release(data_, capacity_ * sizeof(value_type));
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const value_type& operator[](std::size_t i) const { return data_[i]; }
    const value_type* begin() const { return data_; }
    const value_type* end() const { return data_ + size_; }

    void reserve(std::size_t capacity) {
        if (capacity <= capacity_) return;
        auto* grown = static_cast<value_type*>(ObjectPool::allocate(capacity * sizeof(value_type)));
        for (std::uint32_t i = 0; i < size_; ++i) {
            new (grown + i) value_type(std::move(data_[i]));
            data_[i].~value_type();
        }
        ObjectPool::release(data_, capacity_ * sizeof(value_type));
        data_ = grown;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }
    void push_back(value_type behaviour) {
        if (size_ == capacity_) reserve(capacity_ == 0 ? 1 : 2 * std::size_t{capacity_});
        new (data_ + size_) value_type(std::move(behaviour));
        ++size_;
    }
    // Deletes the behaviour `b` (one of these); the others keep their order.
    void erase(const Behaviour& b) {
        std::uint32_t i = 0;
        while (data_[i].get() != &b) ++i;
        for (; i + 1 < size_; ++i) data_[i] = std::move(data_[i + 1]);
        data_[--size_].~value_type();
    }

private:
    value_type* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

}  // namespace tw

#pragma once
// A value that belongs to one live object and is not carried over when the
// object is copied (Object::Instantiate): a copy starts from the default.
// E.g. whether a field has keyboard focus or a list is open.

#include <utility>

namespace tw {

template <class T>
class Transient {
public:
    Transient() = default;
    Transient(T value) : value_(std::move(value)) {}
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) { return *this; }
    Transient& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    T& get() { return value_; }

private:
    T value_{};
};

}  // namespace tw

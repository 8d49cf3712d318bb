#pragma once
// Plays a named animation on its object while enabled (the window backend
// animates it; tests read the state).

#include "platform/object/Behaviour.h"

#include <string>

namespace tw {

class Animator : public Behaviour {
public:
    std::string state;
    float speed = 1;

    template <class V>
    void fields(V& v) {
        v("state", state);
        v("speed", speed);
    }

    void Play(std::string stateName) { state = std::move(stateName); }
};

}  // namespace tw

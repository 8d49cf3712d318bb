#pragma once
// A particle effect at its object's position: which effect to draw (by
// name), its colour and size, and whether it is playing. A looping effect
// plays until stopped; one that does not loop plays for `duration` seconds of
// scaled time. With playOnAwake it starts whenever it is enabled.

#include "platform/object/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/object/Transient.h"

#include <string>

namespace tw {

class ParticleSystem : public Behaviour {
public:
    std::string effect = "burst";
    Color color = Color::white();
    float size = 1;
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;

    template <class V>
    void fields(V& v) {
        v("effect", effect);
        v("color", color);
        v("size", size);
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
    }

    void OnEnable();
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const;
    // Seconds of scaled time since the latest Play.
    float time() const;

private:
    Transient<bool> playing_;
    Transient<double> startedAt_;
};

}  // namespace tw

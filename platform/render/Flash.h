#pragma once
// A short flash of colour on something drawn (a hit, a lost life): the window
// blends its colour towards the flash colour and pops its size a little,
// fading out over the flash's seconds of real time. Presentation only: a copy
// starts without a flash, and no configured field holds it, so the state
// hash never sees it.

#include "platform/math/Color.h"
#include "platform/object/Transient.h"

#include <cstdint>

namespace tw {

class Flash {
public:
    void start(const Color& colour, float seconds);
    // 1 as the flash starts, falling to 0 at its end; 0 without one.
    float strength() const;
    // The flash colour, kept in 8 bits a channel (what the window draws).
    Color colour() const;

private:
    Transient<double> startedAt_;
    Transient<float> seconds_;
    Transient<std::uint32_t> colour_{0xffffffffu};  // red in the low byte, alpha in the high
};

}  // namespace tw

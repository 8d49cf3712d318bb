#include "platform/render/Flash.h"

#include "platform/time/Time.h"

namespace tw {

void Flash::start(const Color& colour, float seconds) {
    startedAt_ = Time::unscaledTime();
    seconds_ = seconds;
    colour_ = colour;
}

float Flash::strength() const {
    if (seconds_.get() <= 0) return 0;
    const double left = 1 - (Time::unscaledTime() - startedAt_.get()) / seconds_.get();
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

}  // namespace tw

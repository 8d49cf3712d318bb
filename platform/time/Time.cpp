/*
 * Forwards the static time calls to the frame clock of the current engine, so callers need no
 * clock of their own. No value is kept here: what a setter changes lives in that clock.
 */
#include "platform/time/Time.h"

#include "platform/engine/Engine.h"
#include "platform/time/FrameClock.h"

namespace tw {

namespace {
// Looked up on each call, so a change of current engine also changes which clock is read and
// written.
FrameClock& clock() { return Engine::current().clock(); }
}  // namespace

float Time::deltaTime() { return clock().deltaTime(); }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime(); }
void Time::setFixedDeltaTime(float seconds) { clock().setFixedDeltaTime(seconds); }
float Time::timeScale() { return clock().timeScale(); }
void Time::setTimeScale(float scale) { clock().setTimeScale(scale); }
double Time::time() { return clock().time(); }
double Time::unscaledTime() { return clock().unscaledTime(); }
double Time::fixedTime() { return clock().fixedTime(); }
std::uint64_t Time::frameCount() { return clock().frameCount(); }
float Time::maximumDeltaTime() { return clock().maximumDeltaTime(); }
void Time::setMaximumDeltaTime(float seconds) { clock().setMaximumDeltaTime(seconds); }
bool Time::inFixedStep() { return clock().inFixedStep(); }

}  // namespace tw

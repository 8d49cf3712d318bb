/*
 * On its first frame, schedules its own object's destruction after timeToDestory.
 */
#include "level/distroy.h"

namespace tw {

void distroy::Start() { Destroy(&gameObject(), timeToDestory); }

}  // namespace tw

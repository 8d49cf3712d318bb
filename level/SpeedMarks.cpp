/*
 * Each frame, compares the current time scale with the level's three speeds and shows the marks
 * that match.
 */
#include "level/SpeedMarks.h"

#include "level/Gmanager.h"
#include "platform/time/Time.h"

namespace tw {

namespace {
void mark(const Ref<GameObject>& m, bool shown) {
    if (GameObject* o = m.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

void SpeedMarks::Update() {
    const Gmanager* level = GM.get();
    if (!level) return;
    const float scale = Time::timeScale();
    // The comparison is exact: a scale that is merely close to one of these fields shows no mark.
    mark(normalMark, scale == level->startTimeScale);
    mark(slowMark, scale == level->slowMo_speed);
    mark(fastMark, scale == level->speedup_time_1);
}

}  // namespace tw

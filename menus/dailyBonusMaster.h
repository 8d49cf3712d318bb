#pragma once
// The main menu's daily-bonus clock: records today's UTC date in the player
// state (nowDay, nowMonth, nowYear) when it is created and whenever it is
// enabled, and the date of a stamp (claimDay, claimMonth, claimYear) when
// updateStamp is called. No reward is tied to these dates; they are not saved,
// so a new run starts with them unset until the menu records them.

#include "platform/object/Behaviour.h"

namespace tw {

class DateTime;

class dailyBonusMaster : public Behaviour {
public:
    template <class M>
    static void methods(M& m) {
        m("updateNow", &dailyBonusMaster::updateNow);
        m("updateStamp", &dailyBonusMaster::updateStamp);
    }

    // Creation: records today, then logs the current time, its distance from
    // an unset reference time and the time left in the local day.
    void Awake();
    void OnEnable();

    void updateNow();
    void updateStamp();

private:
    static void record(int& day, int& month, int& year);
    static void logClock();
};

}  // namespace tw

#pragma once
// The level manager's process-wide values that the save record carries. The
// level manager derives from this class, so `Gmanager::WitsWinStreak` names
// the field declared here and the save code needs nothing from the level code.

namespace tw {

class GmanagerState {
public:
    static inline int WitsWinStreak = 0;

    static void resetToDefaults() { WitsWinStreak = 0; }
};

}  // namespace tw

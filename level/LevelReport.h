#pragma once
// The short report on the win and lose panels: the time the level took, the
// coins earned, spent and got back from sales, where ants reached the cake,
// and the kills and damage of every tower the player built (sold ones too).
// Sits on the end-of-level panel and writes its text each time the panel
// opens.

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace tw {

class LevelReport : public Behaviour {
public:
    Ref<Text> text;

    template <class V>
    void fields(V& v) {
        v("text", text);
    }

    void OnEnable();

    struct TowerLine {
        std::string title;
        int kills = 0;
        float damage = 0;
        bool sold = false;
    };
    // The report from LevelTally's counts, `seconds` of play and the towers' lines.
    static std::string compose(double seconds, const std::vector<TowerLine>& towers);
    // The player's towers standing now, in building order, then those sold.
    static std::vector<TowerLine> towerLines();

private:
    static std::string clock(double seconds);
    static std::string arrivals();
};

}  // namespace tw

#pragma once
// The small preview beside the countdown: the ant kinds of the wave the level
// sends next, each with its picture and count, and the name of any special
// kind that no earlier wave of the level sent, with what sets it apart. Reads the
// registered wave spawner; hides itself once every wave has started.

#include "enemies/AntKinds.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/object/Transient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "waves/waveSpawner.h"

#include <string>
#include <vector>

namespace tw {

class NextWavePreview : public Behaviour {
public:
    std::vector<Ref<Image>> icons;   // one slot per kind shown, left to right
    std::vector<Ref<Text>> counts;   // beside each icon
    Ref<Text> newcomer;              // names kinds met for the first time

    template <class V>
    void fields(V& v) {
        v("icons", icons);
        v("counts", counts);
        v("newcomer", newcomer);
    }

    void Update();

    // The kinds of a wave's groups, merged, in the order they come.
    struct KindCount {
        const AntKind* kind = nullptr;
        int least = 0;
        int most = 0;
    };
    static std::vector<KindCount> kindsOf(const std::vector<waveSpawner::LineupGroup>& groups);
    static std::string countText(const KindCount& entry);
    // "New: Icy ant, its death ..." for the kinds of `next` missing from `earlier`; empty when none.
    static std::string newcomerText(const std::vector<KindCount>& next, const std::vector<KindCount>& earlier);

private:
    void show(const waveSpawner& spawner, int wave);
    void fillSlots(const std::vector<KindCount>& kinds);

    Transient<int> shownWave_;  // the wave shown, plus one; 0 before the first
};

}  // namespace tw

#pragma once
// Menu display of the starting coins a level gives with the owned upgrades,
// and of the cakes (refreshed every 0.51 s of scaled game time).

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

namespace tw {

class player_stats;

class money_updater : public Behaviour {
public:
    static constexpr float cakeRefresh = 0.51f;

    Ref<Text> coin_text, cakes_text;
    Ref<player_stats> ps;

    template <class V>
    void fields(V& v) {
        v("coin_text", coin_text);
        v("cakes_text", cakes_text);
        v("ps", ps);
    }
    template <class M>
    static void methods(M& m) {
        m("updateMoney", &money_updater::updateMoney);
    }

    void Start();
    void updateMoney();

private:
    Routine updater();
};

}  // namespace tw

#pragma once
// In-level counters: coins, cakes and lives, refreshed every polling interval
// of scaled game time for as long as the object exists (frozen while paused).

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Text.h"

namespace tw {

class inLevUpdater : public Behaviour {
public:
    Ref<Text> coin_text, cakes_text, lives_text;

    template <class V>
    void fields(V& v) {
        v("coin_text", coin_text);
        v("cakes_text", cakes_text);
        v("lives_text", lives_text);
    }

    void Start();

private:
    Routine moneyUp();
};

}  // namespace tw

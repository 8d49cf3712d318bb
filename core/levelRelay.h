#pragma once
// The level manager as the folders below level/ see it. It holds the two
// values every level status routine shares (the game-ended flag and the
// polling interval) and the level manager's registration slot, and answers
// whether the level is a co-op level. The level manager derives from this
// class through the relays of enemies/, waves/ and towers/, each adding the
// calls its folder makes upward, so `Gmanager::gameEnded` names the flag
// declared here.

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"

namespace tw {

class levelRelay : public Behaviour {
public:
    static constexpr float defaultAllChecker = 0.45f;
    static inline bool gameEnded = false;                    // the current level has ended (won or lost)
    static inline float theAllChecker = defaultAllChecker;  // polling interval of every level status routine, s
    // The registered level manager, as ants, towers and the player object take
    // it. The level manager writes it together with its own `GMInstance`.
    static inline Ref<levelRelay> registered;

    // The registered level manager seen through the relay of the caller's
    // folder; empty if none is registered or it is not one.
    template <class Relay>
    static Ref<Relay> registeredAs() {
        return Ref<Relay>(dynamic_cast<Relay*>(registered.get()));
    }

    static void resetToDefaults() {
        gameEnded = false;
        theAllChecker = defaultAllChecker;
        registered = nullptr;
    }

    virtual ~levelRelay() = default;

    // A co-op level (the level manager's `lvlIsMultiPlayer_tovik`).
    virtual bool multiPlayer() const = 0;
};

}  // namespace tw

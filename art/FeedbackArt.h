#pragma once
// What tells the player that a hit landed: the health bar over a hurt ant,
// the small burst and rising coin of a kill, and the ripple of a tap. Each
// fills the unit square; bursts, coins and ripples run over style.progress.

#include "art/ArtTypes.h"

namespace tw::art {

class FeedbackArt {
public:
    // A bar across the square's middle, filled to style.progress (the share
    // of health left), green when full turning red when low.
    static void drawHealthBar(Painter& p, const ArtStyle& style);
    // Specks thrown outward and a fading ring, in the tint's colour.
    static void drawKillBurst(Painter& p, const ArtStyle& style);
    // A coin with style.label beside it, rising and fading.
    static void drawCoinPop(Painter& p, const ArtStyle& style);
    // Two rings spreading from where the finger came down.
    static void drawTapRipple(Painter& p, const ArtStyle& style);
};

}  // namespace tw::art

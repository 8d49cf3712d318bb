#pragma once
// Short-lived and moving things: projectiles, bursts, smoke, beams between
// two points and range indicators.

#include "art/ArtTypes.h"

namespace tw::art {

// How a beam looks: a hot light ray, a gust of air, or a drifting mist.
enum class BeamLook { Ray, Wind, Mist };

class EffectArt {
public:
    static void drawBullet(Painter& p, const ArtStyle& style);
    static void drawHeavyBullet(Painter& p, const ArtStyle& style);
    // An explosion over style.progress 0 -> 1: flash, ring, sparks, smoke.
    static void drawBurst(Painter& p, const ArtStyle& style);
    // A dust cloud for building and selling, over style.progress.
    static void drawPuff(Painter& p, const ArtStyle& style);
    static void drawSmoke(Painter& p, const ArtStyle& style);
    // A soft light filling the unit square (lights, muzzle glows).
    static void drawGlow(Painter& p, const ArtStyle& style);
    // A range indicator filling the unit square, coloured by the tint.
    static void drawRangePiece(Painter& p, const ArtStyle& style);

    // In the caller's units; `colour` is the beam's main colour.
    static void drawBeam(Painter& p, Vec2 from, Vec2 to, float width, const Rgba& colour, BeamLook look, float time);
    static void drawRange(Painter& p, Vec2 centre, float radius, const Rgba& colour);
};

}  // namespace tw::art

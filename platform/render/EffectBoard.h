#pragma once
// Short presentation effects the window draws over the world, and the build
// preview: a kill's burst and coin pop, a tap's ripple, the range ring and
// numbers of a tower about to be built. They are no objects and nothing in
// the game reads them back, so they never change how a level plays or its
// state hash. Times are real seconds, so effects finish while paused.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class EffectBoard {
public:
    // Effects beyond this many drop the oldest, so a crowded fight stays cheap.
    static constexpr std::size_t capacity = 256;

    struct Effect {
        std::string piece{}; // the art piece drawn over its duration
        Vec3 at{};           // world position
        float size = 1;      // world units
        Color colour = Color::white();
        std::string label{}; // text the piece writes (a coin pop's amount)
        float duration = 0.6f;
        double startedAt = 0;
    };

    // A tower about to be built: its range ring and its numbers beside the spot.
    struct Preview {
        Vec3 at{};
        float range = 0;     // world units
        bool affordable = true;
        std::string title{};
        std::string numbers{};
    };

    static void play(Effect effect);
    // The effects still running now, oldest first.
    static const std::vector<Effect>& live();
    // 0 as an effect starts, 1 at its end.
    static float progressOf(const Effect& effect);

    static void showPreview(Preview preview);
    static void hidePreview();
    static const std::optional<Preview>& preview();
    // Where the preview's card goes, in pixels, for a spot at `spot` on screen,
    // `spotRadius` pixels across half its width, in the world's `view`: inside
    // the view, beside the spot and reaching up or down from its height, on
    // the first side (towards the middle first) where it covers nothing of
    // `avoid`; sized with the view's height.
    static Rect previewCard(const Rect& view, Vec2 spot, float spotRadius, const std::vector<Rect>& avoid);
    // The screen rectangles of the UI elements that draw something now.
    static std::vector<Rect> drawnUi();
    // The card's unit: 1 at a 720 pixel high view.
    static float cardScale(const Rect& view);

    static void resetToDefaults();

private:
    static void dropFinished();

    static std::vector<Effect> effects_;
    static std::optional<Preview> preview_;
};

}  // namespace tw

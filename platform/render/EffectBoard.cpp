/*
 * Holds the running effects and at most one preview as static state, and works out where the
 * preview's card goes. Nothing ticks: play() stamps a start time and progressOf() derives progress
 * from the unscaled clock on demand. Finished effects are swept out when play() or live() runs.
 * drawnUi() yields screen rectangles in the form previewCard() takes as its avoid list.
 */
#include "platform/render/EffectBoard.h"

#include "platform/time/Time.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>

namespace tw {

namespace {

// Rectangles that touch or share up to half a pixel on either axis do not count as overlapping.
bool overlaps(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x) > 0.5f &&
           std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y) > 0.5f;
}

}  // namespace

std::vector<EffectBoard::Effect> EffectBoard::effects_;
std::optional<EffectBoard::Preview> EffectBoard::preview_;

void EffectBoard::play(Effect effect) {
    // Sweeping first means a running effect is dropped only when all 256 are still running.
    dropFinished();
    if (effects_.size() >= capacity) effects_.erase(effects_.begin());
    effect.startedAt = Time::unscaledTime();
    effects_.push_back(std::move(effect));
}

const std::vector<EffectBoard::Effect>& EffectBoard::live() {
    dropFinished();
    return effects_;
}

float EffectBoard::progressOf(const Effect& effect) {
    // Guards the division; such an effect counts as finished and goes at the next sweep.
    if (effect.duration <= 0) return 1;
    return std::clamp(static_cast<float>((Time::unscaledTime() - effect.startedAt) / effect.duration), 0.0f, 1.0f);
}

void EffectBoard::dropFinished() {
    std::erase_if(effects_, [](const Effect& e) { return progressOf(e) >= 1; });
}

void EffectBoard::showPreview(Preview preview) { preview_ = std::move(preview); }

void EffectBoard::hidePreview() { preview_.reset(); }

const std::optional<EffectBoard::Preview>& EffectBoard::preview() { return preview_; }

float EffectBoard::cardScale(const Rect& view) { return std::clamp(view.height / 720, 0.7f, 3.0f); }

Rect EffectBoard::previewCard(const Rect& view, Vec2 spot, float spotRadius, const std::vector<Rect>& avoid) {
    const float unit = cardScale(view);
    const float width = 230 * unit, height = 132 * unit, margin = 4 * unit;
    const float gap = spotRadius + 8 * unit;
    const bool leftHalf = spot.x < view.x + view.width / 2, upperHalf = spot.y < view.y + view.height / 2;
    std::vector<Rect> places;
    for (const bool towardsMiddleX : {true, false})
        for (const bool downwards : {upperHalf, !upperHalf}) {
            // With a 1280 by 720 view, a spot at (100, 100) and radius 20, gap is 28, so the first
            // place starts at x 128, y 100, and the third at x -158, clamped to 4.
            const float x = leftHalf == towardsMiddleX ? spot.x + gap : spot.x - gap - width;
            const float y = downwards ? spot.y : spot.y - height;
            places.push_back({std::clamp(x, view.x + margin, view.xMax() - width - margin),
                              std::clamp(y, view.y + margin, view.yMax() - height - margin), width, height});
        }
    // Clamping can push a place back over the spot itself, as with that third one, so the spot is
    // tested along with `avoid`.
    const Rect spotBox{spot.x - spotRadius, spot.y - spotRadius, 2 * spotRadius, 2 * spotRadius};
    for (const Rect& place : places)
        if (!overlaps(place, spotBox) &&
            std::none_of(avoid.begin(), avoid.end(), [&](const Rect& r) { return overlaps(place, r); }))
            return place;
    // With every place blocked, the preferred one is used even though it covers something.
    return places.front();
}

std::vector<Rect> EffectBoard::drawnUi() {
    std::vector<UiElement> elements;
    UiLayout::build(elements);
    std::vector<Rect> drawn;
    for (const UiElement& e : elements) {
        if (e.alpha <= 0.01f) continue;
        const Text* text = e.object->GetComponent<Text>();
        const Image* image = e.object->GetComponent<Image>();
        const bool writes = text && text->isActiveAndEnabled() && !text->text.empty();
        const bool paints = image && image->isActiveAndEnabled() && image->color.a > 0.01f;
        // A Selectable counts even without text or image of its own.
        if (writes || paints || e.object->GetComponent<Selectable>()) drawn.push_back(e.screenRect);
    }
    return drawn;
}

// The room for every effect is taken here, so a fight that plays more
// effects than ever before allocates nothing.
void EffectBoard::resetToDefaults() {
    effects_.clear();
    effects_.reserve(capacity);
    preview_.reset();
}

}  // namespace tw

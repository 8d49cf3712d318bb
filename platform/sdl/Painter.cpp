/*
 * Turns shape, text and image calls into triangles in one Mesh batch. Outlines are built in local
 * units, moved to pixels by the current transform and multiplied by the tint before they are
 * queued, so later changes to transform or tint leave queued geometry alone and need no flush.
 * use() must run before vertices are added, because a batch has a single texture and blend mode.
 * Queued triangles reach SDL only through flush(), so a frame has to end with one.
 */
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw::sdl {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float curveError = 0.25f;          // pixels a curve may deviate from its chords
// use() tests this before a shape is added, so a batch may pass the limit by the size of its last
// shape.
constexpr std::size_t batchVertexLimit = 60000;

SDL_BlendMode sdlBlend(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), fonts_(renderer, std::move(fonts)) {}

void Painter::push() { saved_.push_back(state_); }

// A pop without a matching push leaves the state as it is. The clip is not part of the state and
// is not restored here.
void Painter::pop() {
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
}

// New steps are multiplied on the right, so they act inside those already set: translate, rotate,
// scale draws something around its own origin, sizes it, turns it and then moves it into place.
void Painter::translate(Vec2 offset) { state_.transform = state_.transform * Affine::translation(offset); }
void Painter::rotate(float radians) { state_.transform = state_.transform * Affine::rotation(radians); }
void Painter::scale(float sx, float sy) { state_.transform = state_.transform * Affine::scaling(sx, sy); }

// SDL applies the clip when geometry is rendered, so triangles queued under the old clip must be
// sent before it changes.
void Painter::setClip(std::optional<Rect> pixels) {
    flush();
    if (!pixels) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(std::floor(pixels->x)), static_cast<int>(std::floor(pixels->y)),
               static_cast<int>(std::ceil(pixels->w)), static_cast<int>(std::ceil(pixels->h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

// Call this directly before adding to batch_, since it may flush and empty the mesh. Switching
// back and forth between textures or blend modes costs a draw call each time.
void Painter::use(SDL_Texture* texture, Blend blend) {
    if (texture != batchTexture_ || blend != batchBlend_ || batch_.vertices().size() > batchVertexLimit) {
        flush();
        batchTexture_ = texture;
        batchBlend_ = blend;
    }
}

void Painter::flush() {
    if (batch_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(batchBlend_));
    // SDL_RenderGeometry takes the blend mode from the texture when there is one and from the
    // renderer otherwise, hence both settings.
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, sdlBlend(batchBlend_));
    const auto& v = batch_.vertices();
    const auto& i = batch_.indices();
    SDL_RenderGeometry(renderer_, batchTexture_, v.data(), static_cast<int>(v.size()), i.data(),
                       static_cast<int>(i.size()));
    batch_.clear();
}

// Pending triangles go out first; otherwise the next flush would paint them over the cleared
// picture.
void Painter::clear(const Rgba& colour) {
    flush();
    SDL_Color c = toSdlColour(colour);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

int Painter::segmentsFor(float localRadius) const {
    float r = localRadius * state_.transform.scale();
    // Tiny radii stop here because 1 - curveError / r would drop below -1, outside the domain of
    // acos, and r = 0 would divide by zero.
    if (r <= curveError * 2) return 8;
    // A chord spanning 2*pi/n strays r * (1 - cos(pi/n)) from the circle; this solves for the n
    // that keeps it within curveError. A radius of 100 pixels gives 44.4, so 45 segments. The cap
    // of 256 means that beyond roughly 3300 pixels the error grows past the limit.
    int n = static_cast<int>(std::ceil(pi / std::acos(1 - curveError / r)));
    return std::clamp(n, 8, 256);
}

std::vector<Vec2> Painter::ellipsePoints(Vec2 centre, float rx, float ry) const {
    // The larger radius decides the count, so the flatter direction gets more points than it
    // needs. The first point is not repeated at the end; callers treat the ring as closed.
    int n = segmentsFor(std::max(rx, ry));
    std::vector<Vec2> points(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(n);
        points[static_cast<std::size_t>(i)] = {centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)};
    }
    return points;
}

std::vector<Vec2> Painter::roundedRectPoints(const Rect& r, float radius) const {
    // Limiting the radius to half the shorter side keeps the corner arcs from overlapping. At
    // exactly that limit neighbouring arcs meet, so the outline holds coinciding points there.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    if (radius <= 0) return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    // A quarter of a full circle's segments for each corner: radius 10 at scale 1 needs 15, so 3
    // per corner and 16 points in all.
    int perCorner = std::max(2, segmentsFor(radius) / 4);
    const Vec2 centres[4] = {{r.right() - radius, r.y + radius},
                             {r.right() - radius, r.bottom() - radius},
                             {r.x + radius, r.bottom() - radius},
                             {r.x + radius, r.y + radius}};
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(4 * (perCorner + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, -pi/2 is straight up, so the walk starts above the top-right
        // corner and runs clockwise in the order of `centres`. Both ends of each arc are included,
        // and the straight sides are the gaps between one arc and the next.
        float start = -pi / 2 + static_cast<float>(corner) * pi / 2;
        for (int i = 0; i <= perCorner; ++i) {
            float angle = start + (pi / 2) * static_cast<float>(i) / static_cast<float>(perCorner);
            points.push_back(centres[corner] + Vec2::polar(radius, angle));
        }
    }
    return points;
}

std::vector<Vec2> Painter::toPixels(std::span<const Vec2> local) const {
    std::vector<Vec2> out(local.size());
    std::transform(local.begin(), local.end(), out.begin(), [&](Vec2 p) { return state_.transform.apply(p); });
    return out;
}

void Painter::emitPolygon(std::span<const Vec2> local, const Rgba& colour) {
    use(nullptr, state_.blend);
    batch_.fillPolygon(toPixels(local), colour * state_.tint);
}

void Painter::emitStroke(std::span<const Vec2> local, bool closed, float width, const Rgba& colour) {
    use(nullptr, state_.blend);
    // Points take the full transform but the width only its single scale() factor, so an unevenly
    // scaled outline still has one width all round.
    batch_.stroke(toPixels(local), closed, width * state_.transform.scale(), colour * state_.tint);
}

void Painter::fillRect(const Rect& r, const Rgba& colour) { fillRoundedRect(r, 0, colour); }

void Painter::fillRoundedRect(const Rect& r, float radius, const Rgba& colour) {
    emitPolygon(roundedRectPoints(r, radius), colour);
}

void Painter::fillRoundedRect(const Rect& r, float radius, const Rgba& top, const Rgba& bottom) {
    std::vector<Vec2> local = roundedRectPoints(r, radius);
    std::vector<Rgba> colours(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        // The blend is worked out from local y, before the transform, so the gradient turns with
        // the shape. A rectangle without height takes the top colour.
        float t = r.h > 0 ? (local[i].y - r.y) / r.h : 0;
        colours[i] = mix(top, bottom, t) * state_.tint;
    }
    use(nullptr, state_.blend);
    batch_.fillPolygon(toPixels(local), colours);
}

void Painter::fillCircle(Vec2 centre, float radius, const Rgba& colour) {
    fillEllipse(centre, radius, radius, colour);
}

void Painter::fillEllipse(Vec2 centre, float rx, float ry, const Rgba& colour) {
    emitPolygon(ellipsePoints(centre, rx, ry), colour);
}

void Painter::fillPolygon(std::span<const Vec2> points, const Rgba& colour) { emitPolygon(points, colour); }

void Painter::fillRadial(Vec2 centre, float rx, float ry, const Rgba& inner, const Rgba& outer) {
    fillRadial(centre, rx, ry, centre, inner, outer);
}

// Only the focus moves the fan's middle point; the rim stays centred on `centre`. Shifting the
// focus therefore moves the brightest spot without changing the outline.
void Painter::fillRadial(Vec2 centre, float rx, float ry, Vec2 focus, const Rgba& inner, const Rgba& outer) {
    use(nullptr, state_.blend);
    batch_.fillRadial(state_.transform.apply(focus), toPixels(ellipsePoints(centre, rx, ry)),
                      inner * state_.tint, outer * state_.tint);
}

// The rim keeps the colour's red, green and blue and drops only alpha, so the light fades without
// changing hue. Restoring the blend mode does not flush, so successive glows share a batch.
void Painter::glow(Vec2 centre, float radius, const Rgba& colour) {
    Blend previous = state_.blend;
    state_.blend = Blend::Additive;
    fillRadial(centre, radius, radius, colour, colour.withAlpha(0));
    state_.blend = previous;
}

void Painter::strokeCircle(Vec2 centre, float radius, float width, const Rgba& colour) {
    emitStroke(ellipsePoints(centre, radius, radius), true, width, colour);
}

void Painter::strokeRoundedRect(const Rect& r, float radius, float width, const Rgba& colour) {
    emitStroke(roundedRectPoints(r, radius), true, width, colour);
}

void Painter::strokePolyline(std::span<const Vec2> points, float width, const Rgba& colour, bool closed) {
    emitStroke(points, closed, width, colour);
}

void Painter::line(Vec2 a, Vec2 b, float width, const Rgba& colour, bool roundCaps) {
    if (!roundCaps) {
        const Vec2 ends[2] = {a, b};
        emitStroke(ends, false, width, colour);
        return;
    }
    // A round-capped line is a capsule: one convex outline, so a translucent
    // line has no doubled caps.
    float half = width / 2;
    Vec2 dir = (b - a).normalised();
    // Coinciding ends have no direction; the x axis stands in, and the capsule becomes a round
    // dot.
    if (dir == Vec2{}) dir = {1, 0};
    float base = std::atan2(dir.y, dir.x);
    int perCap = std::max(3, segmentsFor(half) / 2);
    std::vector<Vec2> outline;
    outline.reserve(static_cast<std::size_t>(2 * (perCap + 1)));
    // The cap at b sweeps from -90 to +90 degrees around the line's direction, and the one at a
    // goes on from +90 to +270. That order makes one continuous outline; starting the second cap
    // elsewhere would make it cross itself.
    for (int i = 0; i <= perCap; ++i) {
        float angle = base - pi / 2 + pi * static_cast<float>(i) / static_cast<float>(perCap);
        outline.push_back(b + Vec2::polar(half, angle));
    }
    for (int i = 0; i <= perCap; ++i) {
        float angle = base + pi / 2 + pi * static_cast<float>(i) / static_cast<float>(perCap);
        outline.push_back(a + Vec2::polar(half, angle));
    }
    emitPolygon(outline, colour);
}

void Painter::arc(Vec2 centre, float radius, float from, float to, float width, const Rgba& colour) {
    // The arc gets its share of a full circle's segments: a quarter turn at radius 100 has 45 / 4,
    // so 11 chords and 12 points. Taking the absolute value allows sweeps in either direction.
    int n = std::max(2, static_cast<int>(static_cast<float>(segmentsFor(radius)) * std::abs(to - from) / (2 * pi)));
    std::vector<Vec2> points(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
        float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
        points[static_cast<std::size_t>(i)] = centre + Vec2::polar(radius, angle);
    }
    emitStroke(points, false, width, colour);
}

int Painter::pixelSizeFor(float size) const {
    // Fonts come in whole pixel sizes, so text grows in steps under a smooth zoom and stops
    // growing at the largest size.
    return std::clamp(static_cast<int>(std::lround(size * state_.transform.scale())),
                      FontLibrary::smallestSize, FontLibrary::largestSize);
}

// Measured at the size that would really be drawn, then divided back into local units, so layout
// agrees with text() despite the rounding. A scale of zero returns a zero size instead of dividing
// by it.
Vec2 Painter::measureText(std::string_view utf8, float size, FontFace face) {
    float scale = state_.transform.scale();
    Vec2 px = fonts_.measure(utf8, face, pixelSizeFor(size));
    return scale > 0 ? px * (1 / scale) : Vec2{};
}

void Painter::glyphRun(std::string_view utf8, Vec2 topLeftPx, int pixelSize, FontFace face, const Rgba& colour) {
    Rgba c = colour * state_.tint;
    // Whole pixels keep glyph bitmaps sharp.
    Vec2 origin{std::round(topLeftPx.x), std::round(topLeftPx.y)};
    constexpr float page = GlyphAtlas::pageSize;
    for (const PlacedGlyph& placed : fonts_.layout(utf8, face, pixelSize)) {
        const AtlasSlot& slot = placed.glyph->slot;
        // A glyph without an atlas page has nothing to draw; the positions of the others already
        // come from layout().
        if (!slot.page) continue;
        // Text ignores the state's blend mode, so it stays normal even when shapes around it are
        // additive.
        use(slot.page, Blend::Normal);
        Vec2 p = origin + placed.topLeft;
        auto w = static_cast<float>(slot.pixels.w);
        auto h = static_cast<float>(slot.pixels.h);
        const Vec2 corners[4] = {p, p + Vec2{w, 0}, p + Vec2{w, h}, p + Vec2{0, h}};
        Rect uv{static_cast<float>(slot.pixels.x) / page, static_cast<float>(slot.pixels.y) / page, w / page, h / page};
        batch_.texturedQuad(corners, uv, c);
    }
}

void Painter::styledRun(std::string_view utf8, Vec2 topLeftPx, int pixelSize, const TextStyle& style) {
    if (style.shadow) {
        // At size 40 the shadow moves by 2.8 pixels; the minimum of 1 keeps it visible on small
        // text. It is drawn first so that the glyphs cover it.
        float offset = std::max(1.0f, static_cast<float>(pixelSize) * 0.07f);
        glyphRun(utf8, topLeftPx + Vec2{offset, offset}, pixelSize, style.face, *style.shadow);
    }
    glyphRun(utf8, topLeftPx, pixelSize, style.face, style.colour);
}

void Painter::text(std::string_view utf8, Vec2 anchor, const TextStyle& style) {
    int px = pixelSizeFor(style.size);
    Vec2 size = fonts_.measure(utf8, style.face, px);
    // Only the anchor is transformed and alignment is applied in pixels afterwards, so a rotation
    // moves the text without turning it.
    Vec2 at = state_.transform.apply(anchor);
    if (style.hAlign == HAlign::Centre) at.x -= size.x / 2;
    if (style.hAlign == HAlign::Right) at.x -= size.x;
    if (style.vAlign == VAlign::Middle) at.y -= size.y / 2;
    if (style.vAlign == VAlign::Bottom) at.y -= size.y;
    styledRun(utf8, at, px, style);
}

void Painter::textBox(const Rect& box, std::string_view utf8, const TextStyle& style) {
    Vec2 a = state_.transform.apply(box.topLeft());
    Vec2 b = state_.transform.apply({box.right(), box.bottom()});
    // Two opposite corners are enough for moves and scales; min and abs put them in order again
    // when a scale is negative.
    Rect px{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    int size = pixelSizeFor(style.size);
    auto linesAt = [&](int s) {
        // Without wrapping, a practically endless width goes through the same call, so the code
        // below handles one list of lines either way.
        return style.wrap ? fonts_.wrap(utf8, style.face, s, px.w) : fonts_.wrap(utf8, style.face, s, 1e9f);
    };
    std::vector<std::string> lines = linesAt(size);
    // Width is tested as well as height because unwrapped lines can be wider than the box.
    // Shrinking lays the lines out again at each size and stops at the smallest, even if the text
    // still overflows.
    auto fits = [&](const std::vector<std::string>& ls, int s) {
        if (fonts_.lineHeight(style.face, s) * static_cast<float>(ls.size()) > px.h) return false;
        return std::all_of(ls.begin(), ls.end(), [&](const std::string& l) {
            return fonts_.measure(l, style.face, s).x <= px.w;
        });
    };
    while (style.shrinkToFit && size > FontLibrary::smallestSize && !fits(lines, size)) lines = linesAt(--size);
    float lineHeight = fonts_.lineHeight(style.face, size);
    float total = lineHeight * static_cast<float>(lines.size());
    float y = px.y;
    // Three lines of 20 in a box 100 high start 20 down. Text taller than the box gives a negative
    // offset and spills equally above and below.
    if (style.vAlign == VAlign::Middle) y += (px.h - total) / 2;
    if (style.vAlign == VAlign::Bottom) y += px.h - total;
    for (const std::string& line : lines) {
        float width = fonts_.measure(line, style.face, size).x;
        float x = px.x;
        if (style.hAlign == HAlign::Centre) x += (px.w - width) / 2;
        if (style.hAlign == HAlign::Right) x += px.w - width;
        styledRun(line, {x, y}, size, style);
        y += lineHeight;
    }
}

void Painter::image(SDL_Texture* texture, const Rect& dst, const Rect& uv, const Rgba& colour) {
    if (!texture) return;
    use(texture, state_.blend);
    // Each corner is transformed by itself, so images rotate and stretch with the transform,
    // unlike glyphs.
    const Vec2 corners[4] = {state_.transform.apply(dst.topLeft()), state_.transform.apply({dst.right(), dst.y}),
                             state_.transform.apply({dst.right(), dst.bottom()}),
                             state_.transform.apply({dst.x, dst.bottom()})};
    batch_.texturedQuad(corners, uv, colour * state_.tint);
}

}  // namespace tw::sdl

#pragma once
// Immediate-mode 2D drawing over an SDL_Renderer. Shapes are given in local
// units under a transform stack and collected into one triangle batch, which
// is sent with SDL_RenderGeometry when the texture or blend mode changes or
// on flush(). A tint multiplies every colour drawn (fades, canvas alpha).

#include <SDL.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/sdl/Affine.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/Rect.h"
#include "platform/sdl/Rgba.h"

namespace tw::sdl {

enum class Blend { Normal, Additive };
enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 16;  // line size in local units (pixels at scale 1)
    Rgba colour{};
    FontFace face = FontFace::Regular;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = false;
    bool shrinkToFit = false;        // lower the size until the text fits its box
    std::optional<Rgba> shadow = std::nullopt;  // a drop shadow behind the glyphs
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer, FontFiles fonts = {});
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    FontLibrary& fonts() { return fonts_; }

    // State: transform, tint and blend are saved and restored together.
    void push();
    void pop();
    void translate(Vec2 offset);
    void rotate(float radians);
    void scale(float factor) { scale(factor, factor); }
    void scale(float sx, float sy);
    void setTransform(const Affine& transform) { state_.transform = transform; }
    const Affine& transform() const { return state_.transform; }
    void tint(const Rgba& factor) { state_.tint = state_.tint * factor; }
    void setBlend(Blend blend) { state_.blend = blend; }
    // Clip to a rectangle in pixels; none draws everywhere.
    void setClip(std::optional<Rect> pixels);

    void clear(const Rgba& colour);
    void fillRect(const Rect& r, const Rgba& colour);
    void fillRoundedRect(const Rect& r, float radius, const Rgba& colour);
    // Top-to-bottom gradient, for raised buttons and panels.
    void fillRoundedRect(const Rect& r, float radius, const Rgba& top, const Rgba& bottom);
    void fillCircle(Vec2 centre, float radius, const Rgba& colour);
    void fillEllipse(Vec2 centre, float rx, float ry, const Rgba& colour);
    void fillPolygon(std::span<const Vec2> points, const Rgba& colour);
    // An ellipse shaded from `inner` at `centre` to `outer` at the rim.
    void fillRadial(Vec2 centre, float rx, float ry, const Rgba& inner, const Rgba& outer);
    void fillRadial(Vec2 centre, float rx, float ry, Vec2 focus, const Rgba& inner, const Rgba& outer);
    // Light: an additive radial fade to nothing at `radius`.
    void glow(Vec2 centre, float radius, const Rgba& colour);
    void strokeCircle(Vec2 centre, float radius, float width, const Rgba& colour);
    void strokeRoundedRect(const Rect& r, float radius, float width, const Rgba& colour);
    void strokePolyline(std::span<const Vec2> points, float width, const Rgba& colour, bool closed = false);
    void line(Vec2 a, Vec2 b, float width, const Rgba& colour, bool roundCaps = true);
    void arc(Vec2 centre, float radius, float from, float to, float width, const Rgba& colour);

    // Text. Sizes and positions are local; glyphs stay upright and crisp at
    // the transformed size.
    Vec2 measureText(std::string_view utf8, float size, FontFace face = FontFace::Regular);
    // One line; `anchor` is the point the alignment refers to (Left/Top: the
    // top-left corner, Centre/Middle: the middle, Right/Bottom: the far side).
    void text(std::string_view utf8, Vec2 anchor, const TextStyle& style);
    void textBox(const Rect& box, std::string_view utf8, const TextStyle& style);

    // A texture (or the part `uv` of it, in [0, 1]) stretched over `dst`.
    void image(SDL_Texture* texture, const Rect& dst, const Rect& uv = {0, 0, 1, 1},
               const Rgba& colour = {});

    void flush();

    // Points on the outline of shapes, in local units; shared by fills and strokes.
    std::vector<Vec2> ellipsePoints(Vec2 centre, float rx, float ry) const;
    std::vector<Vec2> roundedRectPoints(const Rect& r, float radius) const;
    int segmentsFor(float localRadius) const;

private:
    struct State {
        Affine transform;
        Rgba tint;
        Blend blend = Blend::Normal;
    };
    void use(SDL_Texture* texture, Blend blend);
    void emitPolygon(std::span<const Vec2> local, const Rgba& colour);
    void emitStroke(std::span<const Vec2> local, bool closed, float width, const Rgba& colour);
    int pixelSizeFor(float size) const;
    void glyphRun(std::string_view utf8, Vec2 topLeftPx, int pixelSize, FontFace face, const Rgba& colour);
    void styledRun(std::string_view utf8, Vec2 topLeftPx, int pixelSize, const TextStyle& style);
    std::vector<Vec2> toPixels(std::span<const Vec2> local) const;

    SDL_Renderer* renderer_;
    FontLibrary fonts_;
    Mesh batch_;
    SDL_Texture* batchTexture_ = nullptr;
    Blend batchBlend_ = Blend::Normal;
    State state_;
    std::vector<State> saved_;
};

}  // namespace tw::sdl

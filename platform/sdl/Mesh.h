#pragma once
// Triangles waiting to be drawn with SDL_RenderGeometry. Builds filled
// polygons, gradients and strokes from points already in pixel space; every
// filled edge gets a one-pixel alpha feather so shapes look smooth without
// multisampling.

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/sdl/Rect.h"
#include "platform/sdl/Rgba.h"
#include "platform/sdl/Vec2.h"

namespace tw::sdl {

class Mesh {
public:
    // Any simple polygon (convex or not, either winding).
    void fillPolygon(std::span<const Vec2> points, const Rgba& colour);
    // The same with one colour per point, blended across the inside.
    void fillPolygon(std::span<const Vec2> points, std::span<const Rgba> colours);
    // A convex ring of points filled from `centre` (colour `inner`) to the
    // ring (colour `outer`): glows, shading, radial gradients.
    void fillRadial(Vec2 centre, std::span<const Vec2> ring, const Rgba& inner, const Rgba& outer);
    // A line through the points with mitred joins and butt ends.
    void stroke(std::span<const Vec2> points, bool closed, float width, const Rgba& colour);
    // Four corners clockwise from top-left, with texture coordinates in [0, 1].
    void texturedQuad(const Vec2 (&corners)[4], const Rect& uv, const Rgba& colour);

    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }
    void clear();

    // Triangle indices (into `points`) covering a simple polygon; exposed for tests.
    static std::vector<int> triangulate(std::span<const Vec2> points);
    static float signedArea(std::span<const Vec2> points);

private:
    int add(Vec2 p, const SDL_Color& c);
    void triangle(int a, int b, int c);
    void quad(int a, int b, int c, int d);
    // Outward miter offsets of length `distance` at every vertex of a closed
    // or open line; the outward side is the left of the walking direction.
    static std::vector<Vec2> miterOffsets(std::span<const Vec2> points, bool closed, float distance);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec2> scratch_;
    std::vector<Rgba> colourScratch_;
};

SDL_Color toSdlColour(const Rgba& c);

}  // namespace tw::sdl

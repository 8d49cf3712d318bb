/*
 * Builds one indexed triangle list from filled shapes, strokes and textured quads, with soft edges
 * made of geometry rather than multisampling. Each shape notes the current vertex count as its
 * base, appends vertices and then adds indices relative to that base, so shapes accumulate until
 * clear. Edges fade because miterOffsets supplies a second ring of points that gets the same
 * colour at zero alpha. The winding of a filled outline may be either way, as signedArea decides
 * which side is outside.
 */
#include "platform/sdl/Mesh.h"

#include <algorithm>
#include <cmath>

namespace tw::sdl {
namespace {

constexpr float featherWidth = 1.0f;  // pixels of soft edge on every filled shape
constexpr float miterLimit = 3.0f;    // longest miter, in multiples of the offset

// Consecutive duplicate points (and a closing duplicate) make degenerate
// edges whose normals are undefined.
std::vector<Vec2> withoutDuplicates(std::span<const Vec2> points, bool closed) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) {
        // Compares with the last point kept, not the last one read, so a run of tiny steps still
        // yields a point once it has moved far enough.
        if (out.empty() || (p - out.back()).length() > 1e-4f) out.push_back(p);
    }
    if (closed && out.size() > 1 && (out.front() - out.back()).length() <= 1e-4f) out.pop_back();
    return out;
}

// Convex means that all turns go the same way; nearly straight corners count as neither direction.
bool isConvex(std::span<const Vec2> p) {
    std::size_t n = p.size();
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float z = cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        if (std::abs(z) < 1e-6f) continue;
        int s = z > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Works for either winding, and a point on the border counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = cross(b - a, p - a);
    float d2 = cross(c - b, p - b);
    float d3 = cross(a - c, p - c);
    bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

}  // namespace

SDL_Color toSdlColour(const Rgba& c) {
    return {Rgba::toByte(c.r), Rgba::toByte(c.g), Rgba::toByte(c.b), Rgba::toByte(c.a)};
}

void Mesh::clear() {
    vertices_.clear();
    indices_.clear();
}

int Mesh::add(Vec2 p, const SDL_Color& c) {
    vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, {0, 0}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

void Mesh::quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

// Shoelace sum whose sign gives the winding: (0,0), (2,0), (2,2), (0,2) gives (0 + 4 + 4 + 0) / 2
// = 4, and the reverse order gives -4.
float Mesh::signedArea(std::span<const Vec2> p) {
    float area = 0;
    for (std::size_t i = 0; i < p.size(); ++i) area += cross(p[i], p[(i + 1) % p.size()]);
    return area / 2;
}

// Returns indices into the given points, three per triangle; callers add their own vertex base. A
// convex outline becomes a fan from point 0, so five points give 0-1-2, 0-2-3 and 0-3-4.
std::vector<int> Mesh::triangulate(std::span<const Vec2> points) {
    std::size_t n = points.size();
    std::vector<int> out;
    if (n < 3) return out;
    std::vector<int> ring(n);
    for (std::size_t i = 0; i < n; ++i) ring[i] = static_cast<int>(i);
    if (isConvex(points)) {
        for (std::size_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0, ring[i], ring[i + 1]});
        return out;
    }
    // Ear clipping: repeatedly cut off a convex corner that holds no other vertex.
    float orientation = signedArea(points) > 0 ? 1.0f : -1.0f;
    std::size_t guard = 0;
    // Each pass removes one vertex or leaves the loop, so guard is only a second bound on the
    // work.
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            int ia = ring[(i + ring.size() - 1) % ring.size()];
            int ib = ring[i];
            int ic = ring[(i + 1) % ring.size()];
            Vec2 a = points[ia], b = points[ib], c = points[ic];
            if (cross(b - a, c - b) * orientation <= 0) continue;  // reflex corner
            bool empty = std::none_of(ring.begin(), ring.end(), [&](int k) {
                return k != ia && k != ib && k != ic && insideTriangle(points[k], a, b, c);
            });
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase shifted the ring, so the search starts over with the new neighbours.
            break;
        }
        if (!clipped) break;  // self-intersecting input: fill what was found
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

// Gives each point the shift that moves both adjoining edges sideways by distance; a negative
// distance moves them to the other side. At a right-angled corner cosHalf is about 0.707, so
// distance 1 needs a shift of about 1.414. Sharper corners would shoot far out, so the shift is
// capped at three times the distance.
std::vector<Vec2> Mesh::miterOffsets(std::span<const Vec2> p, bool closed, float distance) {
    std::size_t n = p.size();
    std::vector<Vec2> offsets(n);
    auto edgeNormal = [&](std::size_t from, std::size_t to) {
        return (p[to] - p[from]).normalised().perpendicular() * -1.0f;
    };
    for (std::size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        Vec2 prev = hasPrev ? edgeNormal((i + n - 1) % n, i) : Vec2{};
        Vec2 next = hasNext ? edgeNormal(i, (i + 1) % n) : Vec2{};
        // The ends of an open line borrow the normal of their only edge, which leaves them cut
        // square.
        if (!hasPrev) prev = next;
        if (!hasNext) next = prev;
        Vec2 dir = (prev + next).normalised();
        float cosHalf = dot(dir, next);
        float length = cosHalf > 1.0f / miterLimit ? distance / cosHalf : distance * miterLimit;
        offsets[i] = dir * length;
    }
    return offsets;
}

void Mesh::fillPolygon(std::span<const Vec2> points, const Rgba& colour) {
    colourScratch_.assign(points.size(), colour);
    fillPolygon(points, colourScratch_);
}

void Mesh::fillPolygon(std::span<const Vec2> input, std::span<const Rgba> colours) {
    if (input.size() < 3 || colours.size() != input.size()) return;
    std::vector<Vec2> p;
    std::vector<SDL_Color> solid;
    p.reserve(input.size());
    // Duplicates are dropped here rather than by withoutDuplicates so that points and colours stay
    // paired; the first colour of a run is kept.
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (!p.empty() && (input[i] - p.back()).length() <= 1e-4f) continue;
        p.push_back(input[i]);
        solid.push_back(toSdlColour(colours[i]));
    }
    while (p.size() > 1 && (p.front() - p.back()).length() <= 1e-4f) {
        p.pop_back();
        solid.pop_back();
    }
    if (p.size() < 3) return;
    // Offsets must point out of the shape whatever the winding.
    float outward = signedArea(p) > 0 ? 1.0f : -1.0f;
    // Half a pixel goes inwards and half outwards, so the fade is centred on the true outline and
    // the shape keeps its apparent size.
    std::vector<Vec2> offsets = miterOffsets(p, true, featherWidth / 2 * outward);
    int base = static_cast<int>(vertices_.size());
    int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i) add(p[i] - offsets[i], solid[i]);
    // Keeps the red, green and blue of the solid vertex, so interpolation fades only the alpha and
    // does not darken the edge.
    for (int i = 0; i < n; ++i) add(p[i] + offsets[i], SDL_Color{solid[i].r, solid[i].g, solid[i].b, 0});
    // The inner ring was added in the order of p, so triangulation indices map straight onto it. A
    // triangle ends up with 6 vertices and 1 + 6 triangles.
    for (int index : triangulate(p)) indices_.push_back(base + index);
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        quad(base + i, base + j, base + n + j, base + n + i);
    }
}

// Draws a fan around the centre, so the centre must see the whole ring. Unlike fillPolygon, the
// soft edge lies entirely outside the ring, and it is skipped when the rim is already transparent.
void Mesh::fillRadial(Vec2 centre, std::span<const Vec2> ring, const Rgba& inner, const Rgba& outer) {
    if (ring.size() < 3) return;
    int n = static_cast<int>(ring.size());
    int c = add(centre, toSdlColour(inner));
    SDL_Color edge = toSdlColour(outer);
    int base = static_cast<int>(vertices_.size());
    for (Vec2 p : ring) add(p, edge);
    for (int i = 0; i < n; ++i) triangle(c, base + i, base + (i + 1) % n);
    if (outer.a <= 0) return;
    // An opaque rim still needs its soft edge.
    float outward = signedArea(ring) > 0 ? 1.0f : -1.0f;
    std::vector<Vec2> offsets = miterOffsets(ring, true, featherWidth * outward);
    SDL_Color clear = toSdlColour(outer.withAlpha(0));
    int rim = static_cast<int>(vertices_.size());
    for (int i = 0; i < n; ++i) add(ring[i] + offsets[i], clear);
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        quad(base + i, base + j, rim + j, rim + i);
    }
}

void Mesh::stroke(std::span<const Vec2> input, bool closed, float width, const Rgba& colour) {
    scratch_ = withoutDuplicates(input, closed);
    std::span<const Vec2> p = scratch_;
    if (p.size() < 2 || width <= 0) return;
    // Hairlines keep one pixel of coverage and fade instead of vanishing.
    Rgba c = width < 1 ? colour.fade(width) : colour;
    // Places half coverage on the nominal edge: width 4 is solid to 1.5 and clear at 2.5 from the
    // middle. At width 1 the solid part shrinks to a line with a one-pixel fade on either side.
    float half = std::max(width, 1.0f) / 2 - featherWidth / 2;
    std::vector<Vec2> unit = miterOffsets(p, closed, 1.0f);
    SDL_Color solid = toSdlColour(c);
    SDL_Color clear = toSdlColour(c.withAlpha(0));
    int n = static_cast<int>(p.size());
    int base = static_cast<int>(vertices_.size());
    // Four vertices per point: outer-left, left, right, outer-right.
    for (int i = 0; i < n; ++i) {
        add(p[i] + unit[i] * (half + featherWidth), clear);
        add(p[i] + unit[i] * half, solid);
        add(p[i] - unit[i] * half, solid);
        add(p[i] - unit[i] * (half + featherWidth), clear);
    }
    int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        int a = base + 4 * i;
        // The modulo joins the last point of a closed line back to the first.
        int b = base + 4 * ((i + 1) % n);
        // Three strips per segment: fade, solid core, fade.
        for (int k = 0; k < 3; ++k) quad(a + k, b + k, b + k + 1, a + k + 1);
    }
}

// Corners must run in the order of tex: top-left, top-right, bottom-right, bottom-left of the uv
// rectangle. SDL expects these coordinates as fractions of the texture size, not pixels.
void Mesh::texturedQuad(const Vec2 (&corners)[4], const Rect& uv, const Rgba& colour) {
    SDL_Color c = toSdlColour(colour);
    const SDL_FPoint tex[4] = {
        {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{{corners[i].x, corners[i].y}, c, tex[i]});
    quad(base, base + 1, base + 2, base + 3);
}

}  // namespace tw::sdl

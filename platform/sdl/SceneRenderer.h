#pragma once
// Draws the world as the main camera sees it, from the engine's render
// state: renderers (art pieces, images or plain shapes with colour, size and
// rotation), line renderers as beams, playing particle effects and lights as
// glows. Back to front by sorting order, then by kind (shapes, lines,
// particles, lights), then by creation. Lines, particles and lights take the
// sorting order of a renderer on their own object, else they draw above the
// world (orders 100, 110 and 120). A renderer's flash tints and pops it, its
// meter draws as the piece "meter" above it. The effect board's effects and
// build preview (a "range" ring and a card of numbers) draw over everything.
// The graphics quality thins the effects out: at Low (0) neither particles
// nor light glows are drawn, at Medium (1) no light glows.
//
// On screen x runs right and world z up. A piece's facing is its object's
// forward direction; upright pieces stay upright and turn a part instead,
// and pieces drawn with their motion point where they move.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/Painter.h"
#include "platform/sdl/SpriteDrawer.h"

namespace tw {
class Behaviour;
class Camera;
class Engine;
class GameObject;
class LineRenderer;
class Light;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace tw

namespace tw::sdl {

class SceneRenderer {
public:
    static constexpr int lineOrder = 100;
    static constexpr int particleOrder = 110;
    static constexpr int lightOrder = 120;
    // The lowest graphics quality that draws particle effects, and light glows.
    static constexpr int particleQuality = 1;
    static constexpr int lightQuality = 2;

    SceneRenderer(Painter& painter, SpriteDrawer& sprites);

    // Fills the main camera's viewport with its background and the bars
    // beside it with its letterbox colour, then draws the world clipped to
    // the viewport; without a camera only clears.
    void draw(Engine& engine);

    // Screen angle (radians, y down) of a transform's forward direction.
    static float screenAngle(const Transform& transform);

private:
    enum class Kind { Shape, Line, Particle, Light };
    struct Item {
        int order;
        Kind kind;
        std::uint64_t sequence;
        Behaviour* behaviour;
    };

    void collect(Engine& engine);
    template <class T>
    void collectType(Engine& engine, Kind kind, int defaultOrder);
    void drawRenderer(const Renderer& renderer, const Camera& camera);
    void drawShape(const Renderer& renderer, Vec2 centre, Vec2 size, float angle);
    void drawLine(const LineRenderer& line, const Camera& camera);
    void drawParticles(const ParticleSystem& particles, const Camera& camera);
    void drawLight(const Light& light, const Camera& camera);
    float motionAngle(const GameObject& object, Vec2 centre, float fallback);
    void drawMeter(float share, Vec2 centre, Vec2 size);
    void drawBoard(const Camera& camera);
    void drawPreview(const Camera& camera);

    Painter& painter_;
    SpriteDrawer& sprites_;
    std::vector<Item> items_;
    struct Motion {
        Vec2 position;
        float angle;
        std::uint64_t frame;
    };
    std::unordered_map<std::uint64_t, Motion> motion_;  // by object sequence
    std::uint64_t frame_ = 0;
};

}  // namespace tw::sdl

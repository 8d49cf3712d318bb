/*
 * Turns the engine's live behaviours into painter calls, one frame per draw(). After the
 * background, collect() builds a flat sorted list of items, each is handed to the drawing method
 * for its kind, and the effect board follows on top. Those methods take world positions through
 * the camera to pixels, and whatever they push on the painter they pop themselves. Only the motion
 * angles and the frame counter carry over from one frame to the next.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/object/BehaviourLists.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectBoard.h"
#include "platform/system/Application.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/sdl/EngineTypes.h"
#include "platform/sdl/WidgetArt.h"

namespace tw::sdl {
namespace {

Vec2 toScreen(const Camera& camera, const Vec3& world) { return toVec2(camera.WorldToScreenPoint(world)); }

// Beams look like what shoots them: the nearest piece up the tree that has a beam.
const BeamFunction* beamOf(const GameObject& object, const ArtCatalog& catalog) {
    // The search starts at the line's own object. A parent without a renderer, or one whose sprite
    // has no beam, is passed over and doesn't end the climb.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* r = t->gameObject().GetComponent<Renderer>();
        if (!r) continue;
        if (const BeamFunction* beam = catalog.beamOf(ArtCatalog::parseName(r->sprite).base)) return beam;
    }
    return catalog.defaultBeam();
}

}  // namespace

SceneRenderer::SceneRenderer(Painter& painter, SpriteDrawer& sprites) : painter_(painter), sprites_(sprites) {}

float SceneRenderer::screenAngle(const Transform& transform) {
    Vec3 f = transform.forward();
    // A forward along world y has no x or z part to take a direction from, so the angle falls back
    // to 0.
    if (std::abs(f.x) < 1e-6f && std::abs(f.z) < 1e-6f) return 0;
    // z is negated because world z runs up and screen y down: forward (0, 0, 1) gives atan2(-1,
    // 0), a quarter turn negative, which points up the screen.
    return std::atan2(-f.z, f.x);
}

template <class T>
void SceneRenderer::collectType(Engine& engine, Kind kind, int defaultOrder) {
    for (Behaviour* b : engine.lists().instances(BehaviourType::of<T>())) {
        const GameObject& object = b->gameObject();
        if (!b->isActiveAndEnabled() || object.isPrototype()) continue;
        int order = defaultOrder;
        if (kind == Kind::Shape) {
            // This cast holds only because collect() pairs Kind::Shape with Renderer; another type
            // under that kind would be misread.
            order = static_cast<Renderer*>(b)->sortingOrder;
        } else if (const auto* r = object.GetComponent<Renderer>()) {
            // A line on an object whose renderer has order 5 sorts at 5, not 100, and so just
            // after that renderer's own shape.
            order = r->sortingOrder;
        }
        // The item keeps a raw pointer, so the list must be used up before objects can be
        // destroyed; draw() collects and walks it in one call.
        items_.push_back({order, kind, object.sequence(), b});
    }
}

void SceneRenderer::collect(Engine& engine) {
    items_.clear();
    collectType<Renderer>(engine, Kind::Shape, 0);
    collectType<LineRenderer>(engine, Kind::Line, lineOrder);
    const int quality = Application::qualityLevel();
    if (quality >= particleQuality) collectType<ParticleSystem>(engine, Kind::Particle, particleOrder);
    if (quality >= lightQuality) collectType<Light>(engine, Kind::Light, lightOrder);
    // std::sort doesn't preserve the order of equal items, so the object sequence is the last key
    // and keeps overlapping things from swapping between frames. Kinds compare by their place in
    // the enum, so reordering Kind changes what covers what.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.sequence < b.sequence;
    });
}

void SceneRenderer::draw(Engine& engine) {
    // Must advance before any drawing: motionAngle() stamps entries with this number, and the
    // sweep at the end drops those with an older one.
    ++frame_;
    const Camera* camera = Camera::main();
    if (!camera) {
        // Returning here skips the sweep, so remembered motion angles survive frames without a
        // camera.
        painter_.clear(Rgba::hex(0x202020));
        return;
    }
    const Rect view = toRect(camera->viewport());
    painter_.clear(toRgba(camera->letterboxColor));
    painter_.fillRect(view, toRgba(camera->backgroundColor));
    // Set after the background so that objects reaching past the viewport can't paint over the
    // bars.
    painter_.setClip(view);
    collect(engine);
    for (const Item& item : items_) {
        switch (item.kind) {
            case Kind::Shape: drawRenderer(*static_cast<Renderer*>(item.behaviour), *camera); break;
            case Kind::Line: drawLine(*static_cast<LineRenderer*>(item.behaviour), *camera); break;
            case Kind::Particle: drawParticles(*static_cast<ParticleSystem*>(item.behaviour), *camera); break;
            case Kind::Light: drawLight(*static_cast<Light*>(item.behaviour), *camera); break;
        }
    }
    drawBoard(*camera);
    painter_.setClip(std::nullopt);
    // Forget objects not drawn this frame (destroyed or hidden).
    std::erase_if(motion_, [&](const auto& entry) { return entry.second.frame != frame_; });
}

// Returns the direction of the object's latest movement on screen, or `fallback` until it has
// moved. Called once per object and frame, since each call replaces the position the next one
// measures from.
float SceneRenderer::motionAngle(const GameObject& object, Vec2 centre, float fallback) {
    auto [it, fresh] = motion_.try_emplace(object.sequence(), Motion{centre, fallback, frame_});
    Motion& m = it->second;
    Vec2 moved = centre - m.position;
    // Moving from (100, 100) to (103, 104) gives atan2(4, 3), about 0.93 radians, down and to the
    // right. A step of 0.01 pixel or less keeps the old angle, so a piece at rest doesn't snap
    // round.
    if (!fresh && moved.length() > 0.01f) m.angle = std::atan2(moved.y, moved.x);
    m.position = centre;
    m.frame = frame_;
    return m.angle;
}

void SceneRenderer::drawRenderer(const Renderer& renderer, const Camera& camera) {
    const Transform& t = renderer.transform();
    float ppu = camera.pixelsPerUnit();
    Vec3 scale = t.lossyScale();
    // Height takes scale.z because world z is the screen's vertical. A size of 2 at scale 1.5 and
    // 32 pixels per unit becomes 96 pixels.
    Vec2 size{renderer.size.x * scale.x * ppu, renderer.size.y * scale.z * ppu};
    Vec2 centre = toScreen(camera, t.position());
    float angle = screenAngle(t);
    const float flash = renderer.flash.strength();
    // Plain shapes leave here, so the meter, the flash and the turning rules below apply to
    // sprites alone.
    if (renderer.shape != RenderShape::Sprite) {
        drawShape(renderer, centre, size, angle);
        return;
    }
    // Drawn before the flash enlarges `size`, so the meter keeps its place and width while the
    // piece pops.
    drawMeter(renderer.meter, centre, size);
    size = size * (1 + 0.18f * flash);
    SpriteDrawer::Found found = sprites_.find(renderer.sprite);
    ArtTurn turn = found.art ? found.art->turn : ArtTurn::WithObject;
    if (turn == ArtTurn::WithMotion) angle = motionAngle(renderer.gameObject(), centre, angle);
    // At flash strength 1 the tint is three quarters flash colour. The time offset comes from the
    // sequence (object 5 runs 0.65 seconds ahead), so equal pieces don't animate in step.
    ArtStyle style{.tint = mix(toRgba(renderer.displayColor()), toRgba(renderer.flash.colour()), 0.75f * flash),
                   .time = static_cast<float>(Time::time()) + static_cast<float>(renderer.gameObject().sequence() % 97) * 0.13f,
                   .aim = turn == ArtTurn::Upright ? angle : 0,
                   .seed = static_cast<unsigned>(renderer.gameObject().sequence())};
    painter_.push();
    painter_.translate(centre);
    // An upright piece isn't rotated; it received the angle as `aim` instead, which is 0 for the
    // others.
    if (turn != ArtTurn::Upright) painter_.rotate(angle);
    // Art fills a unit square, so the scale is the size in pixels. It follows the rotation so that
    // an uneven size stretches the piece along its own axes.
    painter_.scale(size.x, size.y);
    sprites_.draw(found, renderer.sprite, style);
    painter_.pop();
}

void SceneRenderer::drawMeter(float share, Vec2 centre, Vec2 size) {
    // An empty or a full meter isn't shown.
    if (share <= 0 || share >= 1) return;
    const float width = std::max(size.x, 18.0f);
    painter_.push();
    // For a piece 100 pixels tall the meter's centre lies 62 pixels above the middle, 12 above the
    // top edge.
    painter_.translate(centre - Vec2{0, size.y * 0.62f});
    painter_.scale(width);
    sprites_.draw(sprites_.find("meter"), "meter", {.progress = share});
    painter_.pop();
}

void SceneRenderer::drawBoard(const Camera& camera) {
    const float ppu = camera.pixelsPerUnit();
    for (const EffectBoard::Effect& effect : EffectBoard::live()) {
        painter_.push();
        painter_.translate(toScreen(camera, effect.at));
        painter_.scale(effect.size * ppu);
        sprites_.draw(sprites_.find(effect.piece), effect.piece,
                      {.tint = toRgba(effect.colour), .progress = EffectBoard::progressOf(effect), .label = effect.label});
        painter_.pop();
    }
    drawPreview(camera);
}

// The ring shows the reach; the card with the numbers sits beside the spot.
void SceneRenderer::drawPreview(const Camera& camera) {
    const auto& preview = EffectBoard::preview();
    if (!preview) return;
    const Vec2 at = toScreen(camera, preview->at);
    const float radius = preview->range * camera.pixelsPerUnit();
    const Rgba ring = preview->affordable ? Rgba::hex(0x8CF08C) : Rgba::hex(0xF06A5A);
    painter_.push();
    painter_.translate(at);
    // The unit square reaches 0.5 from its centre, so the scale is the diameter: range 3 at 40
    // pixels per unit gives radius 120 and scale 240.
    painter_.scale(radius * 2);
    sprites_.draw(sprites_.find("range"), "range", {.tint = ring});
    painter_.pop();
    // Padding and text sizes are multiplied by this, so the card keeps its proportions: at 1.5 the
    // inset is 18 and the title size 27.
    const float unit = EffectBoard::cardScale(camera.viewport());
    const Rect box = toRect(
        EffectBoard::previewCard(camera.viewport(), toEngine(at), 0.6f * camera.pixelsPerUnit(), EffectBoard::drawnUi()));
    WidgetArt::panel(painter_, box);
    const Rect inner = box.inset(12 * unit);
    painter_.text(preview->title, {inner.x, inner.y}, {.size = 18 * unit, .colour = palette::ink, .face = FontFace::Bold});
    // Starts 26 units down to clear the title, and loses the same height so the box still ends at
    // the inner edge.
    const Rect numbers{inner.x, inner.y + 26 * unit, inner.w, inner.h - 26 * unit};
    painter_.textBox(numbers, preview->numbers,
                     {.size = 14 * unit, .colour = palette::ink, .wrap = true, .shrinkToFit = true});
}

void SceneRenderer::drawShape(const Renderer& renderer, Vec2 centre, Vec2 size, float angle) {
    Rgba colour = toRgba(renderer.displayColor());
    painter_.push();
    painter_.translate(centre);
    // No scale is applied here, unlike for sprites: shapes are given in pixels, so the ring's
    // stroke width stays as computed.
    painter_.rotate(angle);
    switch (renderer.shape) {
        case RenderShape::Circle: painter_.fillEllipse({0, 0}, size.x / 2, size.y / 2, colour); break;
        case RenderShape::Rect: painter_.fillRect({-size.x / 2, -size.y / 2, size.x, size.y}, colour); break;
        case RenderShape::Ring: {
            float width = std::max(2.0f, size.x * 0.04f);
            // The radius is pulled in by half the stroke so the rim ends at the shape's edge: at
            // 200 pixels wide, the stroke is 8 and the radius 96.
            painter_.strokeCircle({0, 0}, size.x / 2 - width / 2, width, colour);
            break;
        }
        case RenderShape::Sprite: break;
    }
    painter_.pop();
}

void SceneRenderer::drawLine(const LineRenderer& line, const Camera& camera) {
    if (line.positions.size() < 2) return;
    const BeamFunction* beam = beamOf(line.gameObject(), sprites_.catalog());
    float width = std::max(1.0f, line.width * camera.pixelsPerUnit());
    // Each pair of neighbouring points is drawn as a separate beam, so three points call the beam
    // function twice.
    for (std::size_t i = 0; i + 1 < line.positions.size(); ++i) {
        const Vec2 from = toScreen(camera, line.positions[i]), to = toScreen(camera, line.positions[i + 1]);
        if (beam) {
            (*beam)(painter_, from, to, width, toRgba(line.color), static_cast<float>(Time::time()));
        } else {
            painter_.line(from, to, width, toRgba(line.color));
        }
    }
}

void SceneRenderer::drawParticles(const ParticleSystem& particles, const Camera& camera) {
    if (!particles.isPlaying()) return;
    float elapsed = particles.time();
    // Keeps a zero duration from dividing by zero below.
    float duration = std::max(particles.duration, 1e-3f);
    // With duration 2 and 2.5 elapsed, a looping effect is at 0.25 of its next round, while a
    // single one stays at 1.
    float progress = particles.loop ? std::fmod(elapsed / duration, 1.0f) : std::min(elapsed / duration, 1.0f);
    SpriteDrawer::Found found = sprites_.find(particles.effect);
    if (!found.known()) found = sprites_.find("burst");
    float size = particles.size * camera.pixelsPerUnit() * particles.transform().lossyScale().x;
    painter_.push();
    painter_.translate(toScreen(camera, particles.transform().position()));
    painter_.scale(size);
    sprites_.draw(found, particles.effect, {.tint = toRgba(particles.color), .time = elapsed, .progress = progress});
    painter_.pop();
}

void SceneRenderer::drawLight(const Light& light, const Camera& camera) {
    Rgba colour = toRgba(light.color);
    // Intensity 1 gives half the colour's alpha, and 2 or more gives all of it.
    colour.a *= std::clamp(light.intensity * 0.5f, 0.0f, 1.0f);
    painter_.glow(toScreen(camera, light.transform().position()), light.range * camera.pixelsPerUnit(), colour);
}

}  // namespace tw::sdl

#pragma once
// Every drawable art piece by the sprite name that scenes use, in a stable
// order (the order the gallery shows them), and the beams that objects drawn
// by a piece shoot. The backend knows no piece itself: the program registers
// its art (art/GameArt) into standard() before it draws. A sprite name may
// carry a level after a colon: "piece:2" is the piece drawn at level 2.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdl/ArtStyle.h"
#include "platform/sdl/Painter.h"

namespace tw::sdl {

using ArtFunction = std::function<void(Painter&, const ArtStyle&)>;
// A beam from `from` to `to`, in the caller's units; `colour` is its main colour.
using BeamFunction = std::function<void(Painter&, Vec2 from, Vec2 to, float width, const Rgba& colour, float time)>;

// How a piece follows its object's rotation on screen.
enum class ArtTurn {
    WithObject,  // the whole piece turns
    Upright,     // the piece stays upright; the turn is passed as ArtStyle::aim (a turning part)
    WithMotion,  // the piece points where its object moves (projectiles that do not turn)
};

struct ArtName {
    std::string_view base;
    int level = 1;
};

class ArtCatalog {
public:
    struct Entry {
        std::string name;
        ArtFunction draw;
        ArtTurn turn = ArtTurn::WithObject;
    };

    // The catalogue the renderers draw from; empty until the program registers its art.
    static ArtCatalog& standard();

    void add(std::string name, ArtFunction draw, ArtTurn turn = ArtTurn::WithObject);
    // Beams shot by objects drawn as the piece `name` (its level aside).
    void addBeam(std::string name, BeamFunction draw);
    // Beams of objects whose pieces have none of their own; a plain line when unset.
    void setDefaultBeam(BeamFunction draw);
    // Splits "name:level"; a missing or malformed level is 1.
    static ArtName parseName(std::string_view sprite);
    const Entry* find(std::string_view name) const;
    // Draws the piece if it exists; false for an unknown name.
    bool draw(Painter& p, std::string_view name, const ArtStyle& style) const;
    const std::vector<Entry>& entries() const { return entries_; }
    // The beam of objects drawn as `name`, or nullptr.
    const BeamFunction* beamOf(std::string_view name) const;
    const BeamFunction* defaultBeam() const { return defaultBeam_ ? &defaultBeam_ : nullptr; }

private:
    std::vector<Entry> entries_;
    std::vector<std::pair<std::string, BeamFunction>> beams_;
    BeamFunction defaultBeam_;
};

}  // namespace tw::sdl

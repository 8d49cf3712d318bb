// art_gallery [OUT.png] [--only PREFIX] [--cell PIXELS] [--level] [--engine]:
// draws every art piece of the game (art/) with its name into a PNG, so the look of the game can
// be reviewed in one picture; --only and --cell make close-ups, --level draws
// a made-up level at playing size, --engine builds a small scene in the
// engine and draws it through the window backend's frame loop. Needs a
// display (use Xvfb on a machine without one) or SDL_VIDEODRIVER=dummy.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "EngineScene.h"
#include "art/EffectArt.h"
#include "art/GameArt.h"
#include "platform/sdl/ArtCatalog.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/Palette.h"
#include "platform/sdl/WidgetArt.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowError.h"

using namespace tw::sdl;
using tw::art::BeamLook;
using tw::art::EffectArt;

namespace {

struct Options {
    std::string out = "art_gallery.png";
    // A name prefix; empty means the whole catalogue. Setting it also lets tower parts in and
    // leaves the widget sheet out.
    std::string only;
    // Cell edge in pixels: 160 gives ten columns across the 1600 pixel window.
    float cell = 160;
    bool level = false;   // a made-up level at playing size instead of the catalogue
    bool engine = false;  // a scene in the engine, through the frame loop
};

// Options that take a value match only if another argument follows, and step i past it. Whatever
// matches no option becomes the output path, and the last such argument wins.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--only" && i + 1 < argc) o.only = argv[++i];
        else if (arg == "--cell" && i + 1 < argc) o.cell = std::strtof(argv[++i], nullptr);
        else if (arg == "--level") o.level = true;
        else if (arg == "--engine") o.engine = true;
        else o.out = arg;
    }
    return o;
}

void drawCatalog(Painter& p, float top, const Options& o) {
    const float cell = o.cell;
    // Rounds down so that no cell crosses the right edge: a cell of 300 gives 5 columns, not 5.33.
    // The 1600 must agree with the window width in main.
    const int columns = static_cast<int>(1600 / cell);
    // The entries are filtered before anything is drawn, so the grid index runs without gaps where
    // a name was left out.
    std::vector<const ArtCatalog::Entry*> entries;
    for (const auto& e : ArtCatalog::standard().entries()) {
        // Tower bases and heads are the full towers in parts: shown on request only.
        bool part = e.name.ends_with("_base") || e.name.ends_with("_head");
        // An empty prefix matches every name, so the second condition is what hides the parts in a
        // full run.
        if (e.name.starts_with(o.only) && (!part || !o.only.empty())) entries.push_back(&e);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // With ten columns, entry 13 lands in column 3 of row 1: x = 480, y = top + 160.
        float x = static_cast<float>(i % static_cast<std::size_t>(columns)) * cell;
        float y = top + static_cast<float>(i / static_cast<std::size_t>(columns)) * cell;
        p.fillRoundedRect({x + 4, y + 4, cell - 8, cell - 8}, 10, palette::grass.shade(0.08f));
        // The art is drawn in its own scaled space. The pop restores window coordinates, which the
        // name below relies on.
        p.push();
        p.translate({x + cell / 2, y + cell / 2 - 10});
        // Art is drawn at about unit size, so this makes it some 110 pixels across in a 160 pixel
        // cell. The centre was moved up by 10 to leave room for the name.
        p.scale(cell * 0.69f);
        // Time and seed differ from entry to entry, so animated pieces are not all caught in the
        // same pose. The level runs 1, 2, 3 and starts over; progress is held at 0.4 so that
        // effects are caught partway.
        entries[i]->draw(p, {.time = 0.37f * static_cast<float>(i), .progress = 0.4f, .aim = -0.6f,
                            .level = static_cast<int>(i % 3) + 1, .seed = static_cast<unsigned>(i)});
        p.pop();
        p.text(entries[i]->name, {x + cell / 2, y + cell - 10},
               {.size = 15 * cell / 160, .colour = palette::ink, .hAlign = HAlign::Centre, .vAlign = VAlign::Bottom});
    }
}

// The given point is the horizontal centre of the text, not its left end.
void caption(Painter& p, const std::string& text, Vec2 at) {
    p.text(text, at, {.size = 14, .colour = palette::ink, .hAlign = HAlign::Centre});
}

// Every widget in every look, beams and range indicators.
void drawWidgets(Painter& p, float top) {
    // Runs parallel to lookNames: the loop below uses one index for both, so a new look needs a
    // name at the same position.
    const WidgetLook looks[] = {WidgetLook::Normal, WidgetLook::Hover, WidgetLook::Pressed, WidgetLook::Disabled};
    const char* lookNames[] = {"normal", "hover", "pressed", "disabled"};
    WidgetArt::panel(p, {10, top, 330, 210});
    p.textBox({30, top + 16, 290, 40}, "Tower", {.size = 26, .colour = palette::chocolate, .face = FontFace::Bold,
                                                  .hAlign = HAlign::Centre});
    // The long description wraps and may shrink, to stay inside its 290 by 80 box.
    p.textBox({30, top + 60, 290, 80},
              "A light projctile shooting tower, has a normal shooting speed, medium range, with normal damage",
              {.size = 15, .colour = palette::ink, .hAlign = HAlign::Centre, .wrap = true, .shrinkToFit = true});
    // The button returns the rectangle of its face, and the label goes there rather than into the
    // rectangle passed in.
    Rect sell = WidgetArt::button(p, {30, top + 150, 135, 44}, WidgetLook::Normal, palette::strawberry);
    WidgetArt::label(p, sell, "Sell for 37", WidgetLook::Normal, 17);
    Rect upg = WidgetArt::button(p, {185, top + 150, 135, 44}, WidgetLook::Normal, palette::mint);
    WidgetArt::label(p, upg, "Upgrade for 120", WidgetLook::Normal, 17);
    // One column for each look, 170 pixels apart with widgets 150 wide, which leaves a gap of 20.
    for (int i = 0; i < 4; ++i) {
        float x = 370 + static_cast<float>(i) * 170;
        Rect face = WidgetArt::button(p, {x, top + 10, 150, 56}, looks[i]);
        WidgetArt::label(p, face, "Play", looks[i], 24);
        caption(p, lookNames[i], {x + 75, top + 72});
        WidgetArt::slider(p, {x, top + 100, 150, 30}, 0.25f + 0.2f * static_cast<float>(i), looks[i]);
        // The pair always holds one switched on and one off, and they swap places from column to
        // column, so both states appear in each look.
        WidgetArt::toggle(p, {x, top + 150, 150, 30}, i % 2 == 0, looks[i]);
        WidgetArt::toggle(p, {x + 40, top + 150, 150, 30}, i % 2 == 1, looks[i]);
        // The fill falls through 1.0, 0.7, 0.4 and 0.1; the two lower values use the red.
        WidgetArt::bar(p, {x, top + 200, 150, 16}, 1.0f - 0.3f * static_cast<float>(i),
                       i < 2 ? palette::mint : Rgba::hex(0xE0443A));
    }
    WidgetArt::dropdown(p, {1060, top + 10, 220, 44}, "High", WidgetLook::Normal, 18);
    const std::string options[] = {"Low", "Medium", "High"};
    WidgetArt::dropdown(p, {1300, top + 10, 220, 44}, "Medium", WidgetLook::Hover, 18);
    // Placed 4 pixels under the second dropdown (10 + 44 + 4 = 58). Index 1 is "Medium", the text
    // that dropdown shows.
    WidgetArt::dropdownList(p, {1300, top + 58, 220, 120}, options, 1, 2, 18);
    WidgetArt::inputField(p, {1060, top + 70, 220, 40}, "", "E-mail address", false, false, 17);
    WidgetArt::inputField(p, {1060, top + 122, 220, 40}, "player@example.org", "", true, true, 17);
    // The bullets are passed in as the text itself.
    WidgetArt::inputField(p, {1060, top + 174, 220, 40}, "\u2022\u2022\u2022\u2022\u2022\u2022", "Password", true, false, 17);

    // With main's top of 500 this is 750, and the lowest captions start at 865, inside the 900
    // pixel window.
    float y = top + 250;
    const std::pair<const char*, std::pair<Rgba, BeamLook>> beams[] = {
        {"beam ray (mag)", {Rgba::hex(0xFFC040), BeamLook::Ray}},
        {"beam wind (flu)", {Rgba::hex(0x9FE6FF), BeamLook::Wind}},
        {"beam wind (tapflu)", {Rgba::hex(0xFFD21F), BeamLook::Wind}},
        {"beam mist (poison)", {Rgba::hex(0x8EE04A), BeamLook::Mist}}};
    for (int i = 0; i < 4; ++i) {
        float x = 20 + static_cast<float>(i) * 250;
        // The nested pair holds the colour first and the look second. Each beam slants across 210
        // of its 250 pixel column.
        EffectArt::drawBeam(p, {x, y + 20}, {x + 210, y + 80}, 10, beams[i].second.first, beams[i].second.second, 0.8f);
        caption(p, beams[i].first, {x + 105, y + 100});
    }
    const std::pair<const char*, Rgba> ranges[] = {{"range blue", Rgba{0, 0.59f, 1, 1}},
                                                   {"range silver", Rgba{0.63f, 0.63f, 0.63f, 1}},
                                                   {"range green", Rgba{0.3f, 1, 0.1f, 1}},
                                                   {"range red", Rgba{1, 0.4f, 0.35f, 1}}};
    for (int i = 0; i < 4; ++i) {
        // Centres 135 apart leave 25 pixels between neighbouring circles of radius 55.
        Vec2 c{1060 + static_cast<float>(i) * 135, y + 55};
        EffectArt::drawRange(p, c, 55, ranges[i].second);
        caption(p, ranges[i].first, {c.x, y + 115});
    }
}

// Draws one catalogue piece centred on a point. The order matters: moving first keeps the position
// in window pixels, and the rotation then turns the piece about its own centre. Were the scale
// applied before the move, the position would be multiplied by size. Rotation is in radians.
void piece(Painter& p, const char* name, Vec2 at, float size, const ArtStyle& style = {}, float rotation = 0) {
    p.push();
    p.translate(at);
    p.rotate(rotation);
    p.scale(size);
    ArtCatalog::standard().draw(p, name, style);
    p.pop();
}

// A level as the player sees it: how big things are, and whether they read.
void drawLevel(Painter& p) {
    // 25 by 15 tiles of 64 pixels cover 1600 by 960, which the level window in main has to hold.
    constexpr float tile = 64;
    const ArtCatalog& art = ArtCatalog::standard();
    // Later pieces cover earlier ones, so the drawing goes from the ground up: grass, path, cake,
    // spots and towers, ants, beams, then the HUD.
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 25; ++x) {
            p.push();
            p.translate({(static_cast<float>(x) + 0.5f) * tile, (static_cast<float>(y) + 0.5f) * tile});
            p.scale(tile);
            // Because y stays below 31, x * 31 + y differs for every tile, and it is the same on
            // each run.
            art.draw(p, "grass", {.seed = static_cast<unsigned>(x * 31 + y)});
            p.pop();
        }
    }
    // A path: along row 3, down column 18, back along row 10.
    std::vector<std::pair<int, int>> path;
    // The loops give 19, 7 and 14 tiles. Each starts one step past the corner before it, so the
    // corners are not drawn twice.
    for (int x = 0; x <= 18; ++x) path.emplace_back(x, 3);
    for (int y = 4; y <= 10; ++y) path.emplace_back(18, y);
    for (int x = 17; x >= 4; --x) path.emplace_back(x, 10);
    for (auto [x, y] : path) piece(p, "path", {(static_cast<float>(x) + 0.5f) * tile, (static_cast<float>(y) + 0.5f) * tile}, tile,
                                   {.seed = static_cast<unsigned>(x * 7 + y * 13)});
    // Just left of the path's last tile, whose centre is at column 4.5.
    piece(p, "cake", {3.5f * tile, 10 * tile}, tile * 2.2f, {.time = 0.4f});
    const char* towers[] = {"tower_slipper", "tower_boot", "tower_mag", "tower_flu", "tower_tapflu", "tower_poison"};
    // In tile coordinates. The first six take a tower each, the seventh stays free, the eighth is
    // tinted green and the ninth is locked. The loop tests these positions by index, so reordering
    // the list changes what is drawn where.
    const Vec2 spots[] = {{3, 5}, {7, 5}, {11, 5}, {15, 5}, {16, 8}, {12, 8}, {8, 8}, {20, 6}, {20, 2}};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        Vec2 c = (spots[i] + Vec2{0.5f, 0.5f}) * tile;
        piece(p, i == 8 ? "spot_locked" : "spot_free", c, tile * 1.1f, {.tint = i == 7 ? Rgba{0.5f, 1, 0.5f, 1} : Rgba{}});
        if (i < 6) piece(p, towers[i], c, tile * 1.05f, {.time = 1.2f, .aim = -1.2f + static_cast<float>(i) * 0.3f,
                                                         .level = static_cast<int>(i % 3) + 1});
    }
    // Around the third tower, tower_mag, with 3.2 tiles or about 205 pixels as its size. Coming
    // after the towers, it lies over them.
    EffectArt::drawRange(p, (spots[2] + Vec2{0.5f, 0.5f}) * tile, tile * 3.2f, Rgba{0, 0.59f, 1, 1});
    const char* ants[] = {"ant", "ant", "ant_armoured", "ant_fast", "ant_golden", "ant_icy", "ant_fiery", "ant", "ant"};
    for (std::size_t i = 0; i < std::size(ants); ++i) {
        // Nine ants from column 1.5 to 16.7, along the centre line of path row 3.
        float x = 1.5f + static_cast<float>(i) * 1.9f;
        piece(p, ants[i], {x * tile, 3.5f * tile}, tile * 0.75f, {.time = static_cast<float>(i) * 0.21f});
    }
    // A quarter turn for the ant going down column 18; the next one gets a half turn for the way
    // back along row 10. Unturned ants face right.
    piece(p, "ant", {18.5f * tile, 7.2f * tile}, tile * 0.75f, {.time = 0.5f}, 1.5708f);
    piece(p, "ant_armoured", {14.0f * tile, 10.5f * tile}, tile * 0.75f, {.time = 0.3f}, 3.1416f);
    // Both beams start 0.2 tiles above the tower's centre and end on row 3, about 0.3 tiles past
    // the ants at columns 11.0 and 14.8.
    EffectArt::drawBeam(p, (spots[2] + Vec2{0.5f, 0.3f}) * tile, {11.3f * tile, 3.5f * tile}, 6, Rgba::hex(0xFFC040),
                        BeamLook::Ray, 0.3f);
    EffectArt::drawBeam(p, (spots[3] + Vec2{0.5f, 0.3f}) * tile, {15.1f * tile, 3.5f * tile}, 6, Rgba::hex(0x9FE6FF),
                        BeamLook::Wind, 0.3f);
    piece(p, "bullet", {4.4f * tile, 4.4f * tile}, tile * 0.3f, {}, -1.2f);
    piece(p, "burst", {13.4f * tile, 3.4f * tile}, tile * 1.2f, {.progress = 0.3f});
    // HUD: coins, cakes, lives, a pause button, the palette.
    WidgetArt::panel(p, {12, 12, 420, 56});
    piece(p, "icon_coin", {44, 40}, 40);
    p.text("1250", {70, 40}, {.size = 24, .colour = palette::ink, .face = FontFace::Bold, .vAlign = VAlign::Middle});
    piece(p, "icon_cake", {180, 40}, 40);
    p.text("12", {206, 40}, {.size = 24, .colour = palette::ink, .face = FontFace::Bold, .vAlign = VAlign::Middle});
    piece(p, "icon_heart", {290, 40}, 36);
    p.text("20", {314, 40}, {.size = 24, .colour = palette::ink, .face = FontFace::Bold, .vAlign = VAlign::Middle});
    Rect pause = WidgetArt::button(p, {1500, 12, 88, 56}, WidgetLook::Normal, palette::sky);
    WidgetArt::label(p, pause, "II", WidgetLook::Normal, 26);
    // Centred: 380 pixels remain on either side of the 840 wide panel.
    WidgetArt::panel(p, {380, 852, 840, 120});
    for (int i = 0; i < 6; ++i) {
        float x = 400 + static_cast<float>(i) * 135;
        // The second and fifth buttons differ so that the pressed and disabled looks can be
        // compared with normal ones.
        WidgetLook look = i == 1 ? WidgetLook::Pressed : i == 4 ? WidgetLook::Disabled : WidgetLook::Normal;
        WidgetArt::button(p, {x, 866, 120, 92}, look, palette::cream.shade(-0.15f));
        // Reuses the tower list above, so buttons follow the order of the towers on the map. The
        // grey tint dims the tower along with its disabled button.
        piece(p, towers[i], {x + 60, 902}, 62, {.tint = look == WidgetLook::Disabled ? Rgba{0.6f, 0.6f, 0.6f, 0.8f} : Rgba{}});
        // Sample prices from 100 to 350 in steps of 50.
        p.text(std::to_string(100 + 50 * i), {x + 60, 948}, {.size = 15, .colour = palette::ink, .face = FontFace::Bold,
                                                            .hAlign = HAlign::Centre, .vAlign = VAlign::Middle});
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    // Comes before the branch because both routes draw the game's art by name.
    tw::art::GameArt::registerStandard();
    // Leaves before the window below is created, since the engine run opens its own.
    if (options.engine) return runEngineScene(options.out);
    try {
        // The level needs 15 * 64 = 960 pixels of height; the remaining 20 show the plain clear
        // colour.
        Window window({.title = "Art gallery", .width = 1600, .height = options.level ? 980 : 900, .vsync = false, .hidden = true});
        Painter painter(window.renderer());
        painter.clear(palette::grass);
        if (options.level) {
            drawLevel(painter);
        } else {
            drawCatalog(painter, 0, options);
            // Widgets start at 500, below three rows of 160 pixel cells, which end at 480.
            if (options.only.empty()) drawWidgets(painter, 500);
        }
        // Drawing has to be flushed to the renderer before the screenshot is taken.
        painter.flush();
        if (!window.saveScreenshot(options.out)) return 1;
        std::printf("wrote %s\n", options.out.c_str());
    } catch (const WindowError& e) {
        // A window failure is reported on stderr and ends with exit code 1, the same code as a
        // screenshot that could not be saved.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

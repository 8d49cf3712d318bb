// art_gallery [OUT.png]: draws every art piece with its name into a PNG.
// Needs a display (use Xvfb on a machine without one) or SDL_VIDEODRIVER=dummy.
#include <cstdio>

#include "platform/sdl/Painter.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowError.h"

using namespace tw::sdl;

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "art_gallery.png";
    try {
        Window window({.title = "Art gallery", .width = 1600, .height = 1000, .vsync = false, .hidden = true});
        Painter painter(window.renderer());
        painter.clear(Rgba::hex(0x7DAA5A));
        painter.fillCircle({100, 100}, 50, Rgba::hex(0xAA3322));
        painter.fillRoundedRect({200, 50, 200, 100}, 20, Rgba::hex(0xFFF4E0), Rgba::hex(0xE8C9A0));
        painter.strokeRoundedRect({200, 50, 200, 100}, 20, 4, Rgba::hex(0x6B3E26));
        painter.line({450, 50}, {650, 150}, 12, Rgba::hex(0x2255FF, 0.6f));
        painter.glow({800, 100}, 80, Rgba::hex(0xFFDD66));
        painter.text("Tartwall ÄÖ gallery", {50, 200}, {.size = 40, .colour = Rgba::hex(0x222222), .face = FontFace::Bold});
        painter.textBox({50, 260, 300, 200}, "A light projctile shooting tower, has a normal shooting speed, medium range, with normal damage",
                        {.size = 18, .colour = Rgba::hex(0x111111), .hAlign = HAlign::Centre, .wrap = true});
        painter.flush();
        if (!window.saveScreenshot(out)) return 1;
        std::printf("wrote %s\n", out);
    } catch (const WindowError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

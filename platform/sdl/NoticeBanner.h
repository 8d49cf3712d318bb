#pragma once
// Draws the current player notice (platform/system/Notice.h) as a banner
// across the top of the window, over the scene and its UI.

namespace tw::sdl {

class Painter;

class NoticeBanner {
public:
    explicit NoticeBanner(Painter& painter) : painter_(painter) {}
    void draw();

private:
    Painter& painter_;
};

}  // namespace tw::sdl

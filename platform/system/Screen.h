#pragma once
// The screen of the current engine, in pixels. Headless runs use 1280x720
// unless a test or the window backend sets another size.

namespace tw {

class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 pixel are raised to 1.
    static void setSize(int width, int height);
};

}  // namespace tw

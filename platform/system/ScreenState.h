#pragma once
// What is shown on the screen: its size in pixels (as the window backend
// reports it) and the enabled cameras and canvases, in the order enabled.

#include <vector>

namespace tw {

class Camera;
class Canvas;

struct ScreenState {
    int width = 1280;
    int height = 720;
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
};

}  // namespace tw

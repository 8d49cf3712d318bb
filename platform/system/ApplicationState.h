#pragma once
// Application-wide settings and flags of one engine (see Application).

#include <filesystem>
#include <string>
#include <vector>

namespace tw {

struct ApplicationState {
    bool quitRequested = false;
    bool paused = false;
    bool focused = true;
    std::filesystem::path persistentDataPath;
    std::vector<std::string> qualityNames{"Low", "Medium", "High", "Ultra"};
    int qualityLevel = 2;
    int sleepTimeout = -2;  // Application::SystemSetting
};

}  // namespace tw

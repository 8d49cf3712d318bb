#pragma once
// Application services: quitting, pause and focus (dispatched to every
// behaviour with OnApplicationPause / OnApplicationFocus), the persistent
// data directory, the graphics quality level and the screen sleep time-out.

#include <filesystem>
#include <string>
#include <vector>

namespace tw {

class Application {
public:
    // Sleep time-outs: never dim the screen, or follow the system setting.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // Asks the program to end after the current frame (the frame loop checks
    // isQuitRequested).
    static void Quit();
    static bool isQuitRequested();

    // Sent by the window backend (or a test): calls OnApplicationPause(paused)
    // or OnApplicationFocus(focused) on every awake behaviour of an active
    // object, in creation order, when the state changes.
    static void setPaused(bool paused);
    static bool isPaused();
    static void setFocused(bool focused);
    static bool isFocused();

    static const std::filesystem::path& persistentDataPath();
    static void setPersistentDataPath(std::filesystem::path path);

    // Quality levels 0..count-1 (default names Low, Medium, High, Ultra;
    // level 2). An index outside the range is clamped into it, with a warning.
    static int qualityLevel();
    static void SetQualityLevel(int index);
    static const std::vector<std::string>& qualityNames();
    static void setQualityNames(std::vector<std::string> names);

    static int sleepTimeout();
    static void setSleepTimeout(int timeout);
};

}  // namespace tw

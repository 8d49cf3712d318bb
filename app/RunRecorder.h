#pragma once
// Writes a run's inputs as JSON lines so --replay can play the run again to
// the same state hash (see the README, "Command line"):
//     {"tartwall":"recording","version":1,"seed":7,"scene":"main_1",...,"files":{...}}
//     {"frame":1,"dt":0.016666668,"screen":[1280,720]}
//     {"frame":42,"events":[{"kind":"down","x":640,"y":360},{"kind":"up","x":640,"y":360}]}
//     {"frame":300,"end":true,"stateHash":"15caa6413dd2e8d0"}
// A frame line is written only for frames whose frame length, screen size
// or events differ from "nothing new".

#include "app/CommandLine.h"
#include "platform/input/InputEvent.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace tw {

class InputSystem;

class RunRecorder {
public:
    // The data-directory files a run starts from, as they are before it starts.
    static nlohmann::json startFiles(const std::filesystem::path& dataDirectory);
    static constexpr const char* recordedFiles[] = {"preferences.json", "Android_dependencies.ada", "AndroidDependencies.bin"};

    // Opens `file` and writes the header; false (with `error`) when it cannot be written.
    bool open(const std::string& file, const Options& options, std::uint64_t seed, const nlohmann::json& files,
              std::string& error);
    // Records every frame's input from now on.
    void listen(InputSystem& input);
    // The end line: the frames run and the state hash the run ended at.
    void finish(std::uint64_t frames, const std::string& stateHash);

private:
    void frame(const std::vector<InputEvent>& events);

    std::ofstream out_;
    float lastDt_ = -1;
    int lastWidth_ = -1, lastHeight_ = -1;
};

}  // namespace tw

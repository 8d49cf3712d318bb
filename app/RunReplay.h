#pragma once
// Reads a recording written by RunRecorder and feeds it back: the options
// and data-directory files the run started from, then each frame's length,
// screen size and input events, up to the frame the recording ended at.

#include "app/CommandLine.h"
#include "platform/input/InputEvent.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class InputSystem;

class RunReplay {
public:
    // Reads `file`; false with `error` naming the file and line when it is not a recording.
    bool read(const std::string& file, std::string& error);
    // The recorded seed, scene, service scripts and autoplayer replace those
    // of `options` (the autoplayer runs as it did, but its presses are the
    // recorded ones: live input is ignored during a replay).
    void applyTo(Options& options) const;
    // Writes the recorded start files into `dataDirectory` (which should be empty).
    bool writeStartFiles(const std::filesystem::path& dataDirectory, std::string& error) const;

    std::uint64_t frames() const { return end_; }
    // The screen size of the first frame, which a window for the replay opens at.
    std::optional<std::pair<int, int>> firstScreen() const;
    // The state hash the recorded run ended at (16 hex digits); empty when the
    // recording does not say.
    const std::string& endHash() const { return endHash_; }
    // Before frame `frame` (counted from 1): sets its screen size and queues its events.
    void prepare(std::uint64_t frame, InputSystem& input);
    // The length of frame `frame`: the last one recorded up to it.
    float frameSeconds() const { return dt_; }

private:
    struct Frame {
        std::optional<float> dt;
        std::optional<std::pair<int, int>> screen;
        std::vector<InputEvent> events;
    };

    bool readFrame(const std::string& text, const std::string& where, std::string& error);

    std::uint64_t seed_ = 0;
    std::string scene_, ads_;
    bool signInFails_ = false;
    bool autoplay_ = false;
    std::optional<std::string> probe_;
    std::map<std::string, std::string> files_;  // name -> bytes
    std::map<std::uint64_t, Frame> frames_;
    std::uint64_t end_ = 0;
    std::string endHash_;
    float dt_ = 1.0f / 60.0f;
};

}  // namespace tw

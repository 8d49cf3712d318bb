/*
 * Loads a recording and plays it back: read parses and checks the whole file into memory, applyTo
 * and writeStartFiles then set up the options and data files, and prepare feeds in one frame's
 * input at a time. Reading stops at the first bad line with its number in the error, and members
 * filled before that stay filled, so the object is fit for use only after read returns true.
 */
#include "app/RunReplay.h"

#include "app/RunRecorder.h"
#include "platform/input/InputSystem.h"
#include "platform/system/FileSystem.h"
#include "platform/system/Screen.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace tw {
namespace {

// Takes only what hexOf writes, lower-case pairs: "0a" gives one newline byte, while "0A" or an
// odd length gives nullopt.
std::optional<std::string> bytesOfHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        // Checked first because stoi would also take a sign or a leading space, and throws when it
        // finds no digit.
        if (pair.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
        bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    }
    return bytes;
}

std::optional<InputEvent> eventOf(const nlohmann::json& json) {
    const std::string kind = json.value("kind", "");
    for (std::size_t k = 0; k < InputEvent::kindNames.size(); ++k) {
        // The index of the name is cast to the kind, so kindNames must keep the order of the enum.
        if (InputEvent::kindNames[k] != kind) continue;
        InputEvent event{static_cast<InputEvent::Kind>(k), {json.value("x", 0.0f), json.value("y", 0.0f)},
                         json.value("text", "")};
        return event;
    }
    return std::nullopt;
}

}  // namespace

bool RunReplay::read(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the recording " + file;
        return false;
    }
    std::string line;
    if (!std::getline(in, line)) {
        error = file + ": empty, not a recording";
        return false;
    }
    try {
        const nlohmann::json header = nlohmann::json::parse(line);
        if (header.value("tartwall", "") != "recording" || header.value("version", 0) != 1) {
            error = file + ": line 1: not a tartwall recording of version 1";
            return false;
        }
        // A missing key makes at throw, while value falls back to a default, so of these only
        // seed, scene and files are required; the catch below also reports wrong types.
        seed_ = header.at("seed").get<std::uint64_t>();
        scene_ = header.at("scene").get<std::string>();
        ads_ = header.value("ads", "");
        signInFails_ = header.value("signInFails", false);
        autoplay_ = header.value("autoplay", false);
        if (header.contains("probe")) probe_ = header["probe"].get<std::string>();
        for (const auto& [name, hex] : header.at("files").items()) {
            const auto bytes = bytesOfHex(hex.get<std::string>());
            // The name is later joined to the data directory as a path, so only names the recorder
            // itself uses are let through.
            const bool known = std::find(std::begin(RunRecorder::recordedFiles), std::end(RunRecorder::recordedFiles),
                                         name) != std::end(RunRecorder::recordedFiles);
            if (!bytes || !known) {
                error = file + ": line 1: file '" + name + "' is not a recorded start file";
                return false;
            }
            files_[name] = *bytes;
        }
    } catch (const nlohmann::json::exception& e) {
        error = file + ": line 1: " + e.what();
        return false;
    }
    for (int number = 2; std::getline(in, line); ++number)
        if (!readFrame(line, file + ": line " + std::to_string(number), error)) return false;
    // Zero stands for no end line seen, so a recording cut short is refused instead of being
    // replayed in part.
    if (end_ == 0) {
        error = file + ": the recording has no end line (the run did not finish)";
        return false;
    }
    return true;
}

bool RunReplay::readFrame(const std::string& text, const std::string& where, std::string& error) {
    try {
        const nlohmann::json line = nlohmann::json::parse(text);
        const std::uint64_t number = line.at("frame").get<std::uint64_t>();
        if (line.value("end", false)) {
            end_ = number;
            endHash_ = line.value("stateHash", "");
            return true;
        }
        // Creates the entry on first use; a second line for the same frame overwrites dt and
        // screen but adds its events after the earlier ones.
        Frame& frame = frames_[number];
        if (line.contains("dt")) frame.dt = line["dt"].get<float>();
        if (line.contains("screen")) frame.screen = {line["screen"].at(0).get<int>(), line["screen"].at(1).get<int>()};
        for (const auto& json : line.value("events", nlohmann::json::array())) {
            const auto event = eventOf(json);
            if (!event) {
                error = where + ": unknown event " + json.dump();
                return false;
            }
            frame.events.push_back(*event);
        }
    } catch (const nlohmann::json::exception& e) {
        error = where + ": " + e.what();
        return false;
    }
    return true;
}

std::optional<std::pair<int, int>> RunReplay::firstScreen() const {
    for (const auto& [number, frame] : frames_)
        if (frame.screen) return frame.screen;
    return std::nullopt;
}

void RunReplay::applyTo(Options& options) const {
    options.seed = seed_;
    options.scene = scene_;
    options.ads = ads_;
    options.signInFails = signInFails_;
    options.probe = probe_;
    options.autoplay = autoplay_;
    options.frames = static_cast<std::int64_t>(end_);
    // The run length comes from the end line, so a limit in seconds is dropped.
    options.seconds.reset();
}

bool RunReplay::writeStartFiles(const std::filesystem::path& dataDirectory, std::string& error) const {
    for (const auto& [name, bytes] : files_) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        // Stops at the first failure; files replaced before it stay replaced.
        const FileResult result = FileSystem::posix().replaceFile((dataDirectory / name).string(), {data, bytes.size()});
        if (!result.ok()) {
            error = "cannot write " + (dataDirectory / name).string() + ": " + result.error;
            return false;
        }
    }
    return true;
}

// Call it for every frame in order, before that frame's input is dispatched, because dt_ holds
// until another line changes it. With dt recorded at frame 1 and only events at frame 42, dt_
// still has the value from frame 1.
void RunReplay::prepare(std::uint64_t frame, InputSystem& input) {
    const auto found = frames_.find(frame);
    if (found == frames_.end()) return;
    if (found->second.dt) dt_ = *found->second.dt;
    if (found->second.screen) Screen::setSize(found->second.screen->first, found->second.screen->second);
    for (const InputEvent& event : found->second.events) input.queue(event);
}

}  // namespace tw

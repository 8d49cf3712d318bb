/*
 * Writes a run as JSON lines: startFiles captures the data files before the run can change them,
 * open writes them in the header, listen hooks the input dispatch, and finish adds the closing
 * line. The calls belong in that order, since all lines go to the one stream. Frame length and
 * screen size are remembered between frames, so only changes to them are written.
 */
#include "app/RunRecorder.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/system/Screen.h"
#include "platform/time/Time.h"

#include <iomanip>
#include <iterator>
#include <sstream>

namespace tw {
namespace {

std::string hexOf(const std::string& bytes) {
    std::ostringstream hex;
    // The unsigned type keeps bytes from 0x80 up from turning negative, and setw lasts for one
    // output, so it is set per byte: a newline gives "0a".
    for (unsigned char c : bytes) hex << std::hex << std::setw(2) << std::setfill('0') << int(c);
    return hex.str();
}

}  // namespace

nlohmann::json RunRecorder::startFiles(const std::filesystem::path& dataDirectory) {
    nlohmann::json files = nlohmann::json::object();
    for (const char* name : recordedFiles) {
        // Only regular files: a link planted under a recorded name is not followed.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(dataDirectory / name, ignored))) continue;
        std::ifstream in(dataDirectory / name, std::ios::binary);
        if (!in) continue;
        files[name] = hexOf(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return files;
}

bool RunRecorder::open(const std::string& file, const Options& options, std::uint64_t seed,
                       const nlohmann::json& files, std::string& error) {
    out_.open(file, std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + file;
        return false;
    }
    nlohmann::ordered_json header = {{"tartwall", "recording"}, {"version", 1}, {"seed", seed},
                                     {"scene", options.scene},  {"ads", options.ads},
                                     {"signInFails", options.signInFails},
                                     {"autoplay", options.autoplay}};
    if (options.probe) header["probe"] = *options.probe;
    header["files"] = files;
    out_ << header.dump() << '\n';
    return true;
}

void RunRecorder::listen(InputSystem& input) {
    // The callback holds this, so the recorder must stay alive and in place for as long as the
    // input system can call it.
    input.setDispatchObserver([this](const std::vector<InputEvent>& events) { frame(events); });
}

void RunRecorder::frame(const std::vector<InputEvent>& events) {
    nlohmann::ordered_json line = {{"frame", Engine::current().frameCount()}};
    const float dt = Time::unscaledDeltaTime();
    // The -1 that lastDt_ starts from differs from a real frame length, so the first frame writes
    // its own.
    if (dt != lastDt_) line["dt"] = lastDt_ = dt;
    if (Screen::width() != lastWidth_ || Screen::height() != lastHeight_) {
        lastWidth_ = Screen::width();
        lastHeight_ = Screen::height();
        line["screen"] = {lastWidth_, lastHeight_};
    }
    for (const InputEvent& e : events) {
        nlohmann::ordered_json event = {{"kind", e.kindName()}};
        if (e.hasText()) {
            event["text"] = e.text;
        } else {
            event["x"] = e.at.x;
            event["y"] = e.at.y;
        }
        line["events"].push_back(event);
    }
    // The frame number is always there, so a size of 1 means nothing new.
    if (line.size() > 1) out_ << line.dump() << '\n';
}

void RunRecorder::finish(std::uint64_t frames, const std::string& stateHash) {
    const nlohmann::ordered_json end = {{"frame", frames}, {"end", true}, {"stateHash", stateHash}};
    out_ << end.dump() << std::endl;
}

}  // namespace tw

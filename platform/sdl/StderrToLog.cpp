/*
 * Points the standard error descriptor at a temporary file while an object lives, then restores it
 * and logs the captured lines, each prefixed with the source name.
 */
#include "platform/sdl/StderrToLog.h"

#include "platform/system/Log.h"

#include <unistd.h>

namespace tw::sdl {

StderrToLog::StderrToLog(std::string source) : source_(std::move(source)) {
    sink_ = std::tmpfile();
    if (!sink_) return;  // nothing to capture into: standard error stays as it is
    // Text already buffered must reach the old destination before the switch.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0 && ::dup2(::fileno(sink_), STDERR_FILENO) >= 0) return;
    if (saved_ >= 0) ::close(saved_);
    saved_ = -1;
    std::fclose(sink_);
    sink_ = nullptr;
}

StderrToLog::~StderrToLog() {
    if (!sink_) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::rewind(sink_);
    std::string line;
    // The end of file passes through the body once, so a last line without a newline is logged
    // too.
    for (int c = std::fgetc(sink_);; c = std::fgetc(sink_)) {
        if (c != EOF && c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        if (!line.empty()) Log::info(source_ + ": " + line);
        line.clear();
        if (c == EOF) break;
    }
    std::fclose(sink_);
}

}  // namespace tw::sdl

#pragma once
// While it lives, what is written straight to standard error (descriptor 2)
// goes into the game's log instead: for library code that prints without a
// handler to set, such as the display client libraries SDL tries while it
// looks for a display ("XDG_RUNTIME_DIR is invalid or not set"). Messages of
// our own are written once it has ended.

#include <cstdio>
#include <string>

namespace tw::sdl {

class StderrToLog {
public:
    // `source` starts each logged line.
    explicit StderrToLog(std::string source);
    ~StderrToLog();
    StderrToLog(const StderrToLog&) = delete;
    StderrToLog& operator=(const StderrToLog&) = delete;

private:
    std::string source_;
    std::FILE* sink_ = nullptr;  // what was written meanwhile
    int saved_ = -1;             // the real standard error
};

}  // namespace tw::sdl

/*
 * Keeps one log for the whole process: a single LogState, built on first use, holds the retained
 * lines, the echo switch and the open file. The level methods all go through write, which stores
 * the line before echoing it and appending it to the file. clear empties only the memory; echo and
 * file settings stay.
 */
#include "platform/system/Log.h"

#include <cstdio>
#include <fstream>

namespace tw {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    bool echo = false;
    std::ofstream file;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

std::string_view toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    // At 20000 lines the oldest 10000 go in one erase, so the cost of shifting the rest is not
    // paid on each write.
    if (s.lines.size() >= retainedLines) s.lines.erase(s.lines.begin(), s.lines.begin() + retainedLines / 2);
    s.lines.push_back({level, std::string(text)});
    // A string_view need not end in a null, so the length is passed; toString's views come from
    // literals, which do.
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", toString(level).data(), int(text.size()), text.data());
    if (s.file.is_open()) {
        s.file << '[' << toString(level) << "] " << text << '\n';
        s.file.flush();
    }
}

const std::vector<LogLine>& Log::lines() { return state().lines; }

bool Log::contains(std::string_view fragment) {
    for (const LogLine& line : state().lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }

void Log::setEcho(bool echoToStderr) { state().echo = echoToStderr; }

void Log::setFile(const std::filesystem::path& file) {
    LogState& s = state();
    if (s.file.is_open()) s.file.close();
    if (!file.empty()) s.file.open(file, std::ios::app);
}

}  // namespace tw

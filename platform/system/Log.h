#pragma once
// The program's log: every line is kept in memory (so tests can read it line by
// line) and, when configured, echoed to standard error and appended to a file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    // Lines written since the last clear(), oldest first. Older lines beyond
    // the retention limit are dropped so a long run cannot grow without bound.
    static const std::vector<LogLine>& lines();
    static bool contains(std::string_view fragment);
    static void clear();

    static void setEcho(bool echoToStderr);
    static void setFile(const std::filesystem::path& file);  // empty path: no file

private:
    static constexpr std::size_t retainedLines = 20000;
};

std::string_view toString(LogLevel level);

}  // namespace tw

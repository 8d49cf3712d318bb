/*
 * Adds a report by reading the whole file into memory, appending one line there and writing
 * everything back in a single replacement. Each failure is logged and ends in false.
 */
#include "ally/BattleReports.h"

#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace tw {

BattleReports::BattleReports(FileSystem& files, std::filesystem::path directory)
    : files_(files), directory_(std::move(directory)) {}

BattleReports BattleReports::ofThisProgram() {
    return BattleReports(FileSystem::posix(), Application::persistentDataPath());
}

bool BattleReports::add(const nlohmann::json& report) {
    if (directory_.empty()) {
        Log::error("The battle report was not kept: there is no data directory");
        return false;
    }
    FileSystem::Bytes bytes;
    const FileResult read = files_.read(path().string(), bytes, maxFileBytes);
    // A missing file just means that this is the first report. After other read errors, going on
    // would replace the stored reports with this one alone.
    if (!read.ok() && !read.missing()) {
        Log::error(path().string() + ": the battle reports cannot be read (" + read.error + "); the report was not kept");
        return false;
    }
    if (!read.ok()) bytes.clear();
    if (!bytes.empty() && bytes.back() != '\n') bytes.push_back('\n');  // a line cut by an old crash stays apart
    // dump() without an indent escapes line breaks inside strings, so a report takes exactly one
    // line.
    const std::string line = report.dump() + "\n";
    bytes.insert(bytes.end(), line.begin(), line.end());
    // A file of exactly 1 << 20 = 1048576 bytes, new line included, is still accepted.
    if (bytes.size() > maxFileBytes) {
        Log::error(path().string() + ": the battle reports file is full; the report was not kept");
        return false;
    }
    const FileResult written = files_.replaceFile(path().string(), bytes);
    if (!written.ok()) {
        Log::error(path().string() + ": the battle report could not be written (" + written.error + ")");
        return false;
    }
    return true;
}

}  // namespace tw

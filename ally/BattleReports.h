#pragma once
// The battle reports of the co-op level, kept in the data directory as one
// JSON object per line ("battle_reports.jsonl"), so a report the player sends
// is really kept. A new line is added by rewriting the file atomically
// (FileSystem::replaceFile): a crash leaves the old reports or the new ones.

#include "platform/system/FileSystem.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace tw {

class BattleReports {
public:
    static constexpr const char* fileName = "battle_reports.jsonl";
    static constexpr std::size_t maxFileBytes = 1 << 20;

    BattleReports(FileSystem& files, std::filesystem::path directory);
    // The data directory of the program and the real file system.
    static BattleReports ofThisProgram();

    // Adds one report; false (and the reason logged) when it was not kept.
    bool add(const nlohmann::json& report);
    std::filesystem::path path() const { return directory_ / fileName; }

private:
    FileSystem& files_;
    std::filesystem::path directory_;
};

}  // namespace tw

#pragma once
// Every generated asset file: the build list, the level scenes of the
// campaign and the ant templates they spawn. Nothing random is drawn, so the
// output depends on the tables and the parts only; the committed files must
// equal it (the content tests check that).

#include "Json.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tw::levelgen {

class LevelGenerator {
public:
    // `parts`: the folder of the reusable scene parts (tools/levelgen/parts).
    explicit LevelGenerator(const std::filesystem::path& parts);

    // Path relative to the assets folder ("scenes/oct_21_1.json") -> content.
    const std::map<std::string, std::string>& files() const { return files_; }
    void write(const std::filesystem::path& assets) const;
    // The generated files that are missing under `assets` or differ there.
    std::vector<std::string> stale(const std::filesystem::path& assets) const;

private:
    void add(const std::string& path, const Json& content);
    std::map<std::string, std::string> files_;
};

}  // namespace tw::levelgen

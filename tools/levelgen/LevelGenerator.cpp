/*
 * Builds the text of the generated asset files in memory, then either writes it out or compares it
 * with a folder. The constructor fills one map from relative path to formatted text, so writing
 * and checking work from the same bytes and neither builds a scene again.
 */
#include "LevelGenerator.h"

#include "AntTemplates.h"
#include "Campaign.h"
#include "CoopLevel.h"
#include "JsonText.h"
#include "LevelScene.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tw::levelgen {

LevelGenerator::LevelGenerator(const std::filesystem::path& parts) {
    add("build.json", Json{{"scenes", Campaign::buildList()}});
    // Read once and passed to each scene by const reference; an unreadable part throws here, so no
    // generator object results.
    const LevelScene::Parts shared = LevelScene::readParts(parts);
    for (const LevelPlan& level : Campaign::levels()) add("scenes/" + level.scene + ".json", LevelScene::build(level, shared));
    add("scenes/level_demo.json", LevelScene::demo(shared));
    for (std::size_t k = 0; k < AntTemplates::counted().size(); ++k) {
        const auto kind = static_cast<AntTemplates::Counted>(k);
        // Paths count from 0 but tiers from 1, and both go into the template name.
        for (int path = 0; path < AntTemplates::paths; ++path)
            for (int tier = 1; tier <= AntTemplates::tiers; ++tier)
                add("templates/" + AntTemplates::templateName(kind, path, tier) + ".json",
                    AntTemplates::countedTemplate(kind, path, tier));
    }
    for (const AntKind* special : AntTemplates::specials())
        add("templates/" + AntTemplates::specialName(*special) + ".json", AntTemplates::specialTemplate(*special));
    add("templates/jinx_box.json", CoopLevel::jinxBoxTemplate());
}

void LevelGenerator::add(const std::string& path, const Json& content) { files_[path] = JsonText::format(content); }

void LevelGenerator::write(const std::filesystem::path& assets) const {
    for (const auto& [path, content] : files_) {
        const auto file = assets / path;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line ends as formatted, since the comparison in stale is byte for
        // byte.
        std::ofstream out(file, std::ios::binary);
        out << content;
        if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    }
}

std::vector<std::string> LevelGenerator::stale(const std::filesystem::path& assets) const {
    std::vector<std::string> out;
    for (const auto& [path, content] : files_) {
        std::ifstream in(assets / path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that cannot be opened leaves the stream failed, so it is listed like one whose
        // text differs.
        if (!in || text.str() != content) out.push_back(path);
    }
    return out;
}

}  // namespace tw::levelgen

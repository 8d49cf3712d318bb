#pragma once
// The build list: every scene the program can load, in build-index order.
// It is read from assets/build.json:
//     { "scenes": ["main_1", "level_1", "level_2"] }
// The position in the array is the scene's build index (index 0 is the main
// menu). Scene NAME lives in assets/scenes/NAME.json.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class BuildList {
public:
    BuildList() = default;
    explicit BuildList(std::vector<std::string> scenes);

    // Reads a build list file; throws SceneError naming the file on a bad one.
    static BuildList load(const std::filesystem::path& file);

    int size() const { return static_cast<int>(scenes_.size()); }
    // -1 when the scene is not in the list.
    int indexOf(std::string_view name) const;
    // nullopt when the index is outside the list.
    std::optional<std::string> nameAt(int index) const;
    const std::vector<std::string>& scenes() const { return scenes_; }

private:
    std::vector<std::string> scenes_;
};

}  // namespace tw

// levelgen [--check] [ASSETS_DIR]: writes the build list, the level scenes
// and the level ant templates into ASSETS_DIR (default: the source tree's
// assets/), or with --check lists the files that differ from what it would
// write and exits 1 when there are any. See README.md.
#include "LevelGenerator.h"

#include <exception>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path assets = TARTWALL_ASSET_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--check") check = true;
        else if (arg.starts_with("-")) {
            std::cerr << "usage: levelgen [--check] [ASSETS_DIR]\n";
            return 2;
        } else assets = arg;
    }
    try {
        const tw::levelgen::LevelGenerator generator(LEVELGEN_PARTS_DIR);
        if (!check) {
            generator.write(assets);
            std::cout << "levelgen: wrote " << generator.files().size() << " files under " << assets.string() << '\n';
            return 0;
        }
        const auto stale = generator.stale(assets);
        for (const auto& path : stale) std::cout << "levelgen: " << path << " differs from the generated file\n";
        return stale.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "levelgen: " << e.what() << '\n';
        return 1;
    }
}

#pragma once
// The identity of a loaded scene: its name and build index (-1 and "" before
// any scene is loaded).

#include <string>

namespace tw {

struct Scene {
    std::string name;
    int buildIndex = -1;

    bool isValid() const { return buildIndex >= 0; }
};

}  // namespace tw

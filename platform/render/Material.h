#pragma once
// A named surface look shared by renderers: changing a shared material's
// colour changes every renderer that uses it.

#include "platform/math/Color.h"

#include <string>

namespace tw {

class Material {
public:
    explicit Material(std::string name, Color color = Color::white()) : color(color), name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    Color color;

private:
    std::string name_;
};

}  // namespace tw

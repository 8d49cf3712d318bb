#pragma once
// The error raised for a scene, template or build-list file that cannot be
// used. The message names the file and, where it applies, the object and the
// field, e.g. "scenes/x.json: object 'Wheel': behaviour 'spinner': field
// 'turns': expected integer, got string".

#include <stdexcept>
#include <string>

namespace tw {

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tw

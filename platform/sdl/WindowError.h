#pragma once
// The window could not be opened; the message says why and what to do.

#include <stdexcept>

namespace tw::sdl {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tw::sdl

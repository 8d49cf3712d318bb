#pragma once
// Way points of path 1.
#include "enemies/PathList.h"

namespace tw {

class WayPoints1 : public PathList<WayPoints1> {};

}  // namespace tw

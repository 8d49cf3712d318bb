#pragma once
// Way points of path 0.
#include "enemies/PathList.h"

namespace tw {

class WayPoints : public PathList<WayPoints> {};

}  // namespace tw

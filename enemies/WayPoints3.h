#pragma once
// Way points of path 3.
#include "enemies/PathList.h"

namespace tw {

class WayPoints3 : public PathList<WayPoints3> {};

}  // namespace tw

#pragma once
// Way points of path 2.
#include "enemies/PathList.h"

namespace tw {

class WayPoints2 : public PathList<WayPoints2> {};

}  // namespace tw

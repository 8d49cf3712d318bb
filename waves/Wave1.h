#pragma once
// The wave record of the second spawner; its fields are those of Wave.
#include "waves/Wave.h"

namespace tw {

struct Wave1 : Wave {};

}  // namespace tw

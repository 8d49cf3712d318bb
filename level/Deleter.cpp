/*
 * Destroys whichever object item refers to when the click arrives.
 */
#include "level/Deleter.h"

namespace tw {

void Deleter::ClickToDelete() { Destroy(item.get()); }

}  // namespace tw

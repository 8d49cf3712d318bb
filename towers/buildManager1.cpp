/*
 * Resets the shared registration and logs refused ones; per-object fields stay as they are.
 */
#include "towers/buildManager1.h"

#include "platform/system/Log.h"

namespace tw {

void buildManager1::resetToDefaults() {
    instance.reset();
}

void buildManager1::refuseRegistration() {
    Log::info(BuildTexts::moreThanOne);
}

}  // namespace tw

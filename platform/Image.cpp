/*
 * Stores an image's fill amount clamped to 0..1, so 1.5 becomes 1.
 */
#include "platform/Image.h"

#include "platform/Mathf.h"

namespace tw {

void Image::setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace tw

/*
 * Keeps a fill fraction within 0..1, so 1.3 is stored as 1.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

namespace tw {

void Image::setFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

}  // namespace tw

#include "platform/ui/Button.h"

namespace tw {

void Button::clicked() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace tw

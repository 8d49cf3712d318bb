/*
 * Plays the click sound, then calls the onClick handlers, only while interactable.
 */
#include "platform/ui/Button.h"

#include "platform/audio/AudioSource.h"

namespace tw {

void Button::clicked() {
    if (!IsInteractable()) return;
    AudioSource::PlayClip(clickSound, clickVolume);
    onClick.Invoke();
}

}  // namespace tw

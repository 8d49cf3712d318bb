/*
 * Each activation starts a countdown coroutine that ends in fadenow.
 */
#include "level/fader.h"

#include "platform/ui/Hud.h"

namespace tw {

void fader::OnEnable() { StartCoroutine(fadeCountD()); }

Routine fader::fadeCountD() {
    // A timeToFade of 2.5 waits at 2.5, 1.5 and 0.5, so three times.
    for (float t = timeToFade; t > 0; t -= 1) co_await wait(ticker);
    fadenow();
}

void fader::fadenow() {
    hud::show(UIToFade, false);
    hud::setAlpha(cg, 1);
}

}  // namespace tw

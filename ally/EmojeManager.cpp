/*
 * Turns a tap in the picker into a picture in the player's bubble and a message to the partner.
 * The number is checked against the sprite list first, so a wrong one is logged and changes
 * nothing else.
 */
#include "ally/EmojeManager.h"

#include "ally/multiPlayerManager_a.h"
#include "platform/ui/Hud.h"
#include "platform/system/Log.h"

#include <string>

namespace tw {

void EmojeManager::Start() {
    hud::show(emojiSelectior, false);
    hud::show(emojiBubble, false);
}

bool EmojeManager::isEmoji(int n) const {
    if (n >= 0 && n < static_cast<int>(emojis.size())) return true;
    Log::warning("No emoji " + std::to_string(n) + " in the picker (it has " + std::to_string(emojis.size()) + ")");
    return false;
}

void EmojeManager::emojiSelected(int n) {
    if (!isEmoji(n)) return;
    hideEmjiSelector();
    updateEmojiBubble(n);
    showEmojiBubble();
    if (multiPlayerManager_a* partner = mpm.get()) {
        partner->reactToEmojis(n);
        if (n == angerEmoji) partner->increaseAnger();
        if (n == sunglassesEmoji) partner->increaseGlasses();
        if (n == wavingEmoji) partner->increaseWaves();
    }
}

void EmojeManager::hideEmjiSelector() { hud::show(emojiSelectior, false); }

// Opens the player's bubble; it closes TTL seconds after the latest emoji.
void EmojeManager::showEmojiBubble() { bubble_.open(*this, emojiBubble, TTL); }

void EmojeManager::updateEmojiBubble(int n) {
    // methods() also registers this method by itself, so it cannot rely on the check in
    // emojiSelected.
    if (isEmoji(n)) hud::setSprite(emojiOfBubble, emojis[static_cast<std::size_t>(n)]);
}

void EmojeManager::toggleEmojiSelector() {
    // A picker that is not set counts as closed, which keeps activeSelf() from being called on
    // nothing.
    hud::show(emojiSelectior, !(emojiSelectior && emojiSelectior->activeSelf()));
}

}  // namespace tw

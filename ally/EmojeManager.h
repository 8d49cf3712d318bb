#pragma once
// The player's side of the co-op chat: the emoji picker and the player's own
// bubble. Tapping emoji n hides the picker, shows emojis[n] in the player's
// bubble for TTL seconds and tells the partner (which may answer later and
// counts the anger, sunglasses and waving emojis).

#include "ally/ChatBubble.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

#include <vector>

namespace tw {

class multiPlayerManager_a;

class EmojeManager : public Behaviour {
public:
    float TTL = 2.0f;
    Ref<GameObject> emojiSelectior;
    Ref<GameObject> emojiBubble;
    Ref<Image> emojiOfBubble;
    std::vector<Sprite> emojis;
    Ref<multiPlayerManager_a> mpm;

    // Emoji numbers the partner counts.
    static constexpr int angerEmoji = 0, sunglassesEmoji = 1, wavingEmoji = 10;

    template <class V>
    void fields(V& v) {
        v("TTL", TTL);
        v("emojiSelectior", emojiSelectior);
        v("emojiBubble", emojiBubble);
        v("emojiOfBubble", emojiOfBubble);
        v("emojis", emojis);
        v("mpm", mpm);
    }
    template <class M>
    static void methods(M& m) {
        m("emojiSelected", &EmojeManager::emojiSelected);
        m("hideEmjiSelector", &EmojeManager::hideEmjiSelector);
        m("showEmojiBubble", &EmojeManager::showEmojiBubble);
        m("updateEmojiBubble", &EmojeManager::updateEmojiBubble);
        m("toggleEmojiSelector", &EmojeManager::toggleEmojiSelector);
    }

    void Start();
    void emojiSelected(int n);
    void hideEmjiSelector();
    void showEmojiBubble();
    void updateEmojiBubble(int n);
    // The chat button: opens the picker, or closes it when open.
    void toggleEmojiSelector();

private:
    bool isEmoji(int n) const;
    ChatBubble bubble_;
};

}  // namespace tw

#pragma once
// The co-op level's chat and partner pieces: the twelve emojis of the picker
// (0 angry, 1 sunglasses, 2 unamused, 3 laughing, 4 grinning, 5 smiling,
// 6 heart eyes, 7 crying, 8 shocked, 9 thinking, 10 waving, 11 thumbs up),
// the speech bubble and the chat button, the partner's pictures and frames,
// and the ally's jinx box.

#include "art/ArtTypes.h"

namespace tw::art {

class ChatArt {
public:
    static constexpr int emojiCount = 12;
    static constexpr int partnerCount = 4;
    static constexpr int frameCount = 3;

    static void drawEmoji(Painter& p, int emoji, const ArtStyle& style);
    static void drawBubble(Painter& p, const ArtStyle& style);
    static void drawChatButton(Painter& p, const ArtStyle& style);
    static void drawPartner(Painter& p, int picture, const ArtStyle& style);
    static void drawPartnerFrame(Painter& p, int frame, const ArtStyle& style);
    static void drawJinxBox(Painter& p, const ArtStyle& style);
};

}  // namespace tw::art

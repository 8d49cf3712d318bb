#pragma once
// The profile pictures and frames, listed once: their identifiers ("I_0",
// "F_0", ...) are also the names of the sprites that draw them and their
// positions the values of the saved `currentImgSprite` and
// `currentFrameSprite`. The art, the menu and level generators and the
// save loader read this table. Header only and free of engine types.

#include <array>
#include <string_view>

namespace tw {

struct ProfileItem {
    std::string_view id;    // "I_2": the item and its sprite
    std::string_view look;  // what the drawing shows
};

inline constexpr std::array<ProfileItem, 12> profilePictures = {{
    {"I_0", "sugar ant"},
    {"I_1", "chocolate ant"},
    {"I_2", "cake"},
    {"I_3", "champagne"},
    {"I_4", "christmas hat"},
    {"I_5", "christmas tree"},
    {"I_6", "coin"},
    {"I_7", "coins"},
    {"I_8", "king"},
    {"I_9", "mask"},
    {"I_10", "milkshake"},
    {"I_11", "ice cream"},
}};

inline constexpr std::array<ProfileItem, 3> profileFrames = {{
    {"F_0", "plain frame"},
    {"F_1", "purplish frame"},
    {"F_2", "golden frame"},
}};

constexpr bool isPictureIndex(int index) { return index >= 0 && index < static_cast<int>(profilePictures.size()); }
constexpr bool isFrameIndex(int index) { return index >= 0 && index < static_cast<int>(profileFrames.size()); }

}  // namespace tw

/*
 * Draws the current notice as a dark rounded strip with centred text, and nothing while the string
 * is empty. The layout is in window pixels, so the painter's transform must be the identity when
 * draw() runs.
 */
#include "platform/sdl/NoticeBanner.h"

#include "platform/sdl/Painter.h"
#include "platform/sdl/Palette.h"
#include "platform/system/Notice.h"
#include "platform/system/Screen.h"

#include <algorithm>

namespace tw::sdl {

void NoticeBanner::draw() {
    const std::string text = Notice::current();
    if (text.empty()) return;
    const auto width = static_cast<float>(Screen::width());
    // A 720-high window gives size 20, so the strip starts at 12 and is 48 high.
    const float size = std::max(14.0f, static_cast<float>(Screen::height()) / 36);
    const Rect banner{width * 0.05f, size * 0.6f, width * 0.9f, size * 2.4f};
    painter_.fillRoundedRect(banner, size * 0.5f, palette::ink.withAlpha(0.88f));
    painter_.textBox(banner, text,
                     TextStyle{.size = size,
                               .colour = palette::cream,
                               .face = FontFace::Bold,
                               .hAlign = HAlign::Centre,
                               .vAlign = VAlign::Middle,
                               .wrap = true,
                               .shrinkToFit = true});
}

}  // namespace tw::sdl

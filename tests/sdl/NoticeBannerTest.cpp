// A player notice ("Progress could not be saved: ...") shows as a banner
// across the top of the window, over whatever the scene drew, until it is
// older than Notice::shownFor.
#include "platform/sdl/NoticeBanner.h"

#include <gtest/gtest.h>

#include "SoftwareCanvas.h"
#include "platform/engine/Engine.h"
#include "platform/system/Log.h"
#include "platform/system/Notice.h"
#include "platform/system/Screen.h"

namespace tw::sdl {
namespace {

const Pixel grey{0x40, 0x40, 0x40, 255};

class NoticeBannerTest : public ::testing::Test {
protected:
    NoticeBannerTest() {
        Screen::setSize(400, 300);
        Notice::resetToDefaults();
        canvas.painter().clear(Rgba::hex(0x404040));
    }
    ~NoticeBannerTest() override {
        Notice::resetToDefaults();
        Log::clear();
    }

    Engine engine;  // the screen size lives in it
    SoftwareCanvas canvas{400, 300};
    NoticeBanner banner{canvas.painter()};
};

TEST_F(NoticeBannerTest, WithoutANoticeNothingIsDrawn) {
    banner.draw();
    EXPECT_EQ(canvas.countDifferent(grey), 0);
}

TEST_F(NoticeBannerTest, ANoticeIsABannerAcrossTheTopUntilItIsOld) {
    const std::string text = "Progress could not be saved: Android_dependencies.ada: No space left on device";
    Notice::show(text);
    banner.draw();
    const SDL_Rect ink = canvas.inkBounds(grey);
    EXPECT_GT(ink.w, 400 * 8 / 10) << "it spans the window";
    EXPECT_LT(ink.y + ink.h, 300 / 4) << "it stays at the top";
    int bright = 0;  // the light text on the dark banner
    for (int y = ink.y; y < ink.y + ink.h; y += 2)
        for (int x = ink.x; x < ink.x + ink.w; x += 2) bright += canvas.at(x, y).r > 0xC0 ? 1 : 0;
    EXPECT_GT(bright, 20);

    EXPECT_EQ(Notice::current(), text);
    EXPECT_EQ(Notice::current(Notice::Clock::now() + Notice::shownFor + std::chrono::seconds(1)), "");
}

}  // namespace
}  // namespace tw::sdl

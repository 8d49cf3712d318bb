/*
 * Saves a canvas through Screenshot and reads the PNG back with SDL_image to compare size and
 * colours, then checks that a failed save is logged and leaves no files. Each test works in a
 * temporary directory that is created before it and removed after it.
 */
#include "platform/sdl/Screenshot.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "SoftwareCanvas.h"
#include "platform/system/Log.h"

namespace tw::sdl {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("tw_screenshot_" + std::to_string(::getpid()));
    SoftwareCanvas canvas{64, 32};
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ScreenshotTest, WritesTheFrameAsPng) {
    canvas.painter().clear(Rgba::hex(0x102030));
    canvas.painter().fillRect({32, 0, 32, 32}, Rgba::hex(0xFF8000));
    // The painter batches its shapes, and save() is given only the renderer, so pending drawing
    // has to be sent there first.
    canvas.painter().flush();
    fs::path file = dir / "frame.png";
    ASSERT_TRUE(Screenshot::save(canvas.renderer(), file));
    EXPECT_FALSE(fs::exists(dir / "frame.png.tmp"));
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 32);
    // The loaded surface may have another pixel layout; converting it allows 32-bit reads. The
    // lambda divides by 4 because pitch is in bytes, and masks off the alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    auto pixel = [&](int x, int y) { return static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(5, 5), 0x102030u);
    EXPECT_EQ(pixel(40, 5), 0xFF8000u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST_F(ScreenshotTest, FailureNamesTheFileAndLeavesNothingBehind) {
    Log::clear();
    // The parent directory is never created, so the file cannot be opened for writing.
    fs::path file = dir / "missing" / "frame.png";
    EXPECT_FALSE(Screenshot::save(canvas.renderer(), file));
    EXPECT_TRUE(Log::contains(file.string()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace tw::sdl

// The saved profile picture and frame are indices into the sprite lists: a
// save file (edited, or from elsewhere) whose index names no item loads as the
// default item 0, with a warning naming the file and the field.
#include "CoreTest.h"

#include "core/ProfileItems.h"

using ps = tw::player_stats;

TEST_F(CoreTest, OutOfRangeProfileIndicesInASaveFileLoadAsTheDefaultItem) {
    struct Case {
        int picture, frame;
        int loadedPicture, loadedFrame;
    };
    const int lastPicture = static_cast<int>(tw::profilePictures.size()) - 1;
    const int lastFrame = static_cast<int>(tw::profileFrames.size()) - 1;
    for (const Case& c : {Case{99, -3, 0, 0}, Case{lastPicture + 1, lastFrame + 1, 0, 0},
                          Case{lastPicture, lastFrame, lastPicture, lastFrame}, Case{-1, 1, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.picture) + ", " + std::to_string(c.frame));
        ps::resetToDefaults();
        ps::currentImgSprite = c.picture;
        ps::currentFrameSprite = c.frame;
        ps::Cupcakes = 9;
        ASSERT_TRUE(tw::Ssystem::saveLocally());
        tw::Log::clear();
        ASSERT_EQ(restart(), tw::Updater::StartLoad::Primary);
        EXPECT_EQ(ps::currentImgSprite, c.loadedPicture);
        EXPECT_EQ(ps::currentFrameSprite, c.loadedFrame);
        EXPECT_EQ(ps::Cupcakes, 9) << "the rest of the save loads as it is";
        EXPECT_EQ(tw::Log::contains(std::string("Save file ") + primaryFile + ": currentImgSprite"),
                  c.picture != c.loadedPicture);
        EXPECT_EQ(tw::Log::contains(std::string("Save file ") + primaryFile + ": currentFrameSprite"),
                  c.frame != c.loadedFrame);
    }
}

// The small demo level of assets/scenes: it loads with the real templates,
// hides its panels at the start, counts on the HUD, and its buttons reach the
// level manager when tapped.
#include "LevelTest.h"

#include "platform/scene/SceneFile.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/time/Time.h"

using namespace tw;
using ps = player_stats;

TEST_F(LevelTest, DemoLevelShowsItsHudAndPanelsAndTheButtonsWork) {
    TemplateLibrary assets(registry, TW_ASSET_DIR "/templates");
    SceneFile::read(TW_ASSET_DIR "/scenes/level_demo.json", registry, assets).instantiate();
    engine.frame(frame);
    for (const char* panel : {"Canvas/GameOver", "Canvas/Pause", "Canvas/Loading", "Canvas/CantRetry",
                              "Canvas/Effect", "Canvas/Boosts/Life"})
        EXPECT_FALSE(shown(panel)) << panel;
    EXPECT_EQ(text("Canvas/HUD/Lives"), "3");
    EXPECT_EQ(text("Canvas/HUD/Coins"), "200");
    EXPECT_EQ(text("Canvas/Intro"), "Survive for 3 waves");

    tap("Canvas/HUD/PauseButton");
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    tap("Canvas/Pause/Resume");
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    // The ants walk to the cake and the level is lost; the panel offers the skip.
    runFor(120);
    EXPECT_TRUE(object("Level").GetComponent<Gmanager>()->gameLost);
    EXPECT_TRUE(shown("Canvas/GameOver"));
    EXPECT_TRUE(shown("Canvas/GameOver/Skip"));
    ps::Cupcakes = 5;
    tap("Canvas/GameOver/Skip");
    EXPECT_TRUE(object("Level").GetComponent<Gmanager>()->gameWon);
    EXPECT_TRUE(shown("Canvas/GameOver/NextLevel"));
    EXPECT_EQ(text("Canvas/GameOver/CakeBag/Text"), "(+2)");
    EXPECT_EQ(ps::Cupcakes, 6);
}

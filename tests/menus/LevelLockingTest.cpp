// Level buttons are locked beyond the season's progress when the selector is
// created: the first button of a season always stays open, and a button the
// scene made non-interactable is never opened.
#include "MenuTest.h"

#include "menus/settingsUpdater.h"

using namespace tw;
using ps = player_stats;

namespace {

// Keeps the button order, so a whole row is compared at once and a failure prints the full
// pattern.
std::vector<bool> openness(const std::vector<Ref<Button>>& buttons) {
    std::vector<bool> open;
    for (const Ref<Button>& b : buttons) open.push_back(b->interactable);
    return open;
}

// The first `open` of `count` buttons interactable, the rest locked.
std::vector<bool> firstOpen(int open, int count) {
    // The second bound in the loop matters when progress exceeds the buttons: 25 of 20 opens all
    // 20 and writes nothing past the end.
    std::vector<bool> v(count, false);
    for (int i = 0; i < open && i < count; ++i) v[i] = true;
    return v;
}

}  // namespace

struct CurrentSeasonCase {
    // Progress 0 and 1 both open one button, 3 opens three, and 25 is capped at the 20 that exist.
    int maxLevel;
    int open;
};

class CurrentSeasonLocking : public MenuTest, public ::testing::WithParamInterface<CurrentSeasonCase> {};

TEST_P(CurrentSeasonLocking, OpensLevelsUpToTheSeasonsProgress) {
    ps::jan_22_maxLevel = GetParam().maxLevel;
    ps::oct_21_maxLevel = ps::dec_21_maxLevel = 20;  // other seasons do not leak into this one
    std::vector<Ref<Button>> jan;
    // The selector locks when the batch ends, so the buttons must be assigned inside it.
    batch([&] {
        jan = makeButtons(20, "Jan");
        GameObject::Create("Menu")->AddComponent<levelSelector>()->levelButtons = jan;
    });
    EXPECT_EQ(openness(jan), firstOpen(GetParam().open, 20)) << "jan_22_maxLevel " << GetParam().maxLevel;
}

INSTANTIATE_TEST_SUITE_P(MaxLevels, CurrentSeasonLocking,
                         ::testing::Values(CurrentSeasonCase{0, 1}, CurrentSeasonCase{1, 1}, CurrentSeasonCase{3, 3},
                                           CurrentSeasonCase{20, 20}, CurrentSeasonCase{25, 20}));

// Each list is measured against its own season: progress 3 opens three of six, and progress 0
// still opens the first. The third entry has no progress to be held to and stays fully open.
TEST_F(MenuTest, EarlierSeasonsLockByTheirOwnProgressAndLaterEntriesStayOpen) {
    ps::oct_21_maxLevel = 3;
    ps::dec_21_maxLevel = 0;
    // Full progress in the current season must not open anything in the earlier ones.
    ps::jan_22_maxLevel = 20;
    std::vector<Ref<Button>> oct, dec, third;
    batch([&] {
        oct = makeButtons(6, "Oct");
        dec = makeButtons(6, "Dec");
        third = makeButtons(6, "Third");
        auto* selector = GameObject::Create("Menu")->AddComponent<levelSelector>();
        selector->PermaLevelsParams = {{"oct_21", {}, oct}, {"dec_21", {}, dec}, {"nov_21", {}, third}};
    });
    EXPECT_EQ(openness(oct), firstOpen(3, 6));
    EXPECT_EQ(openness(dec), firstOpen(1, 6));
    EXPECT_EQ(openness(third), firstOpen(6, 6));
}

TEST_F(MenuTest, LockingNeverOpensAButtonTheSceneClosed) {
    // Progress covers all four buttons, so the third can only be closed because the scene closed
    // it. Locking may turn a button off but must not turn one on.
    ps::jan_22_maxLevel = 20;
    std::vector<Ref<Button>> jan;
    batch([&] {
        jan = makeButtons(4, "Jan");
        jan[2]->interactable = false;
        GameObject::Create("Menu")->AddComponent<levelSelector>()->levelButtons = jan;
    });
    EXPECT_EQ(openness(jan), (std::vector<bool>{true, true, false, true}));
}

TEST_F(MenuTest, CreationHidesTheGambitPanelsBeforeLocking) {
    Ref<GameObject> confirmation, error;
    std::vector<Ref<Button>> jan;
    batch([&] {
        confirmation = GameObject::Create("Confirmation");
        error = GameObject::Create("Error");
        jan = makeButtons(2, "Jan");
        auto* selector = GameObject::Create("Menu")->AddComponent<levelSelector>();
        selector->ConfirmationUI = confirmation;
        selector->errorUI = error;
        selector->levelButtons = jan;
    });
    EXPECT_FALSE(confirmation->activeSelf());
    EXPECT_FALSE(error->activeSelf());
    // A locked second button shows that the same creation went on to the locking after hiding the
    // panels.
    EXPECT_FALSE(jan[1]->interactable);
}

// The settings updater, created with the menu, locks the current season's
// buttons beyond progress again (here after they were opened behind the
// selector's back).
TEST_F(MenuTest, TheSettingsUpdaterLocksTheCurrentSeasonWhenItIsCreated) {
    ps::jan_22_maxLevel = 2;
    std::vector<Ref<Button>> jan;
    levelSelector* selector = nullptr;
    batch([&] {
        jan = makeButtons(5, "Jan");
        selector = GameObject::Create("Menu")->AddComponent<levelSelector>();
        selector->levelButtons = jan;
    });
    for (Ref<Button>& b : jan) b->interactable = true;
    batch([&] { GameObject::Create("SettingsUpdater")->AddComponent<settingsUpdater>()->LS = Ref<levelSelector>(selector); });
    EXPECT_EQ(openness(jan), firstOpen(2, 5));
}

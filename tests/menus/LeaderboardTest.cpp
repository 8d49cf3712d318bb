// The leaderboard's three tabs fill the rows configured on the scene.
#include "MenuTest.h"

#include "menus/leaderBoard.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"

using namespace tw;

class LeaderboardTest : public MenuTest {
protected:
    leaderBoard* board = nullptr;
    Ref<Text> header;
    std::vector<Ref<Text>> names, values;

    // `widgets` is the number of name and value text pairs, independent of the two seasonal
    // entries, so a test can offer more or fewer texts than there are rows.
    void makeBoard(int widgets) {
        batch([&] {
            board = GameObject::Create("Board")->AddComponent<leaderBoard>();
            header = GameObject::Create("Header")->AddComponent<Text>();
            for (int i = 0; i < widgets; ++i) {
                names.emplace_back(GameObject::Create("Name")->AddComponent<Text>());
                values.emplace_back(GameObject::Create("Value")->AddComponent<Text>());
            }
            board->WinnersNamesTMP = names;
            board->time = values;
            board->time_amount = header;
            board->SeasonalWinnersNames = {{"Ada", "03:10"}, {"Bo", "04:00"}};
            // Longer than the seasonal list: the row count comes from the seasonal one.
            board->GambitWinnersNames = {{"Cy", "7"}, {"Di", "5"}, {"Ed", "2"}};
        });
    }
    std::vector<std::string> column(const std::vector<Ref<Text>>& texts) {
        std::vector<std::string> out;
        for (const Ref<Text>& t : texts) out.push_back(t->text);
        return out;
    }
    using Rows = std::vector<std::string>;
};

TEST_F(LeaderboardTest, EachTabShowsItsHeaderAndRows) {
    // Three pairs for two rows: the third pair must be blank on every tab.
    makeBoard(3);
    board->refreshSeasonal();
    EXPECT_EQ(header->text, "Time");
    EXPECT_EQ(column(names), (Rows{"Ada", "Bo", ""}));
    EXPECT_EQ(column(values), (Rows{"03:10", "04:00", ""}));

    // The gambit list has three entries, but the row count is 2, so Ed is left out although a
    // third pair is free.
    board->refreshgambit();
    EXPECT_EQ(header->text, "Win Streak");
    EXPECT_EQ(column(names), (Rows{"Cy", "Di", ""}));
    EXPECT_EQ(column(values), (Rows{"7", "5", ""}));

    // The placeholder rows follow the same count of 2 and replace what the gambit tab wrote.
    board->refreshChallenge();
    EXPECT_EQ(header->text, "Win Streak");
    EXPECT_EQ(column(names), (Rows{"Coming soon!", "Coming soon!", ""}));
    EXPECT_EQ(column(values), (Rows{"X", "X", ""}));
}

TEST_F(LeaderboardTest, RowsWithoutTextFieldsAreLeftOutAndReported) {
    errorsExpected = true;
    // One pair for two rows: Ada is shown, Bo has no text to go to, and the log names the 2 rows
    // wanted.
    makeBoard(1);
    board->refreshSeasonal();
    EXPECT_EQ(column(names), (Rows{"Ada"}));
    EXPECT_TRUE(Log::contains("leaderBoard on Board: 2 rows"));
}

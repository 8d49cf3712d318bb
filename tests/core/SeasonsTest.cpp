// The seasons table against the save format: the record holds one progress
// field pair per season, in table order (the level manager indexes its
// progress list by the table's row).
#include "core/Seasons.h"
#include "core/Structure.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Position of the member `name` in the record, or -1.
int positionOf(const tw::NrbfObject& record, const std::string& name) {
    for (std::size_t i = 0; i < record.members.size(); ++i)
        if (record.members[i].name == name) return static_cast<int>(i);
    return -1;
}

TEST(Seasons, TheSaveRecordHoldsEverySeasonsProgressInTableOrder) {
    const tw::NrbfObject record = tw::Structure{}.toObject();
    for (const char* field : {"_maxLevel", "_updGift"}) {
        int previous = -1;
        for (const tw::Season& season : tw::seasons) {
            const int at = positionOf(record, std::string(season.key) + field);
            EXPECT_GT(at, previous) << season.key << field;
            previous = at;
        }
    }
}

// The gambit and the tournaments raise the current season's progress.
TEST(Seasons, TheCurrentSeasonHasLevels) { EXPECT_NE(tw::firstBuildIndex(tw::currentSeason), -1); }

}  // namespace

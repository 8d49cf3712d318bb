#pragma once
// The recorded table of what the campaign's player owned when they had won
// each season (its last level) and at the end, tests/data/campaign/owned.json, written by
//     tartwall --campaign --seed 1 --campaign-owned tests/data/campaign/owned.json
// after a change of the levels, the shop or the autoplayer (CampaignCommandTest
// says when it is out of date).

#include <nlohmann/json.hpp>

#include <string>

namespace tw {

class CampaignOwned {
public:
    static constexpr int seed = 1;
    static std::string path();
    // The table; throws std::runtime_error naming the file when it cannot be read.
    static nlohmann::json read();
};

}  // namespace tw

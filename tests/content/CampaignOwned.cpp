/*
 * Loads the recorded campaign table and checks its outer shape.
 */
#include "CampaignOwned.h"

#include <fstream>
#include <stdexcept>

namespace tw {

std::string CampaignOwned::path() { return std::string(TW_TEST_DATA) + "/campaign/owned.json"; }

nlohmann::json CampaignOwned::read() {
    std::ifstream in(path());
    // With exceptions off, unreadable input parses to a discarded value, which is_object() rejects
    // below.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!table.is_object() || !table.contains("seasons") || !table.contains("end"))
        throw std::runtime_error(path() + ": expected an object with \"seasons\" and \"end\"");
    return table;
}

}  // namespace tw

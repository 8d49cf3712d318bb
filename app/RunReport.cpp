/*
 * Rounds seconds to six decimals: 0.1234567 is stored as 0.123457.
 */
#include "app/RunReport.h"

#include <cmath>

namespace tw {

void RunReport::addSeconds(const std::string& key, double seconds) {
    fields_[key] = std::round(seconds * 1e6) / 1e6;
}

}  // namespace tw

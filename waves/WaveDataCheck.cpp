#include "waves/WaveDataCheck.h"

namespace tw {

void WaveDataCheck::point(const std::string& field, int index) {
    if (index >= 0 && index < points_) return;
    errors.push_back({field, "index " + std::to_string(index) + " is outside MultiSpawnPoints (" +
                                 std::to_string(points_) + " points)"});
}

void WaveDataCheck::randomPoints(const std::string& field) {
    if (points_ == 0) errors.push_back({field, "random spawn points need a non-empty MultiSpawnPoints"});
}

void WaveDataCheck::length(const std::string& field, std::size_t length, std::size_t groups) {
    if (length >= groups) return;
    errors.push_back({field, std::to_string(length) + " entries for " + std::to_string(groups) + " additional groups"});
}

void WaveDataCheck::templates(const std::string& field, std::size_t count) {
    if (count == 0) errors.push_back({field, "the template list is empty"});
}

}  // namespace tw

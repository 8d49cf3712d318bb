#pragma once
// Collects the level-data problems of a spawner's waves, one per field.
#include <cstddef>
#include <string>
#include <vector>

#include "waves/LevelDataError.h"

namespace tw {

class WaveDataCheck {
public:
    explicit WaveDataCheck(std::size_t points) : points_(static_cast<int>(points)) {}

    // `index` must name one of the spawner's MultiSpawnPoints.
    void point(const std::string& field, int index);
    // Random points are drawn from MultiSpawnPoints, which must not be empty.
    void randomPoints(const std::string& field);
    // A per-group array needs an entry for each additional group.
    void length(const std::string& field, std::size_t length, std::size_t groups);
    void templates(const std::string& field, std::size_t count);
    void notNegative(const std::string& field, float value);
    // A count drawn from [min, max] needs min <= max.
    void range(const std::string& maxField, int min, int max);

    std::vector<FieldProblem> errors;

private:
    int points_;
};

}  // namespace tw

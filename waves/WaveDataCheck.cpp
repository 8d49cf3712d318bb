/*
 * Tests single values of the wave data and appends a FieldProblem for each one that fails. Nothing
 * stops at the first problem, so one pass over a level gathers them all in errors for the caller
 * to report.
 */
#include "waves/WaveDataCheck.h"

#include <sstream>

namespace tw {

// Valid indices run from 0 to points_ - 1: with 3 points, 2 passes and 3 is reported.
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

void WaveDataCheck::notNegative(const std::string& field, float value) {
    if (value >= 0) return;
    // A stream writes -1.5 as "-1.5", where std::to_string would give "-1.500000".
    std::ostringstream text;
    text << "must not be negative, got " << value;
    errors.push_back({field, text.str()});
}

void WaveDataCheck::range(const std::string& maxField, int min, int max) {
    if (min > max)
        errors.push_back({maxField, std::to_string(max) + " is less than enemyCountMin " + std::to_string(min) +
                                        " (a drawn count needs min <= max)"});
}

}  // namespace tw

#pragma once
// A configured field whose value cannot work, found by a behaviour's own
// check of its data. A behaviour type with
//     std::vector<FieldProblem> dataErrors() const;
// is checked by the scene loader once the file is read and its references
// are bound; the first problem is a load error naming file, object,
// behaviour and field.

#include <string>

namespace tw {

struct FieldProblem {
    std::string field;    // e.g. "waveParam[2].spawnPointEntry"
    std::string message;  // what is wrong with it
};

}  // namespace tw

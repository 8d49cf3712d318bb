#pragma once
// A configured field whose value cannot work, found by a behaviour's own
// check of its data. A behaviour type with
//     std::vector<FieldProblem> dataErrors() const;
// or, to look across objects at what its references name (FieldLinks.h),
//     std::vector<FieldProblem> dataErrors(const FieldLinks& links) const;
// is checked by the scene loader once the file is read and its references
// are resolved; the first problem is a load error naming file, object,
// behaviour and field.

#include <string>

namespace tw {

class Behaviour;

struct FieldProblem {
    std::string field;    // e.g. "waveParam[2].spawnPointEntry"
    std::string message;  // what is wrong with it
    // The behaviour the field belongs to when it is not the checked one (a
    // check across objects may find the fault in a behaviour it references).
    const Behaviour* owner = nullptr;
};

}  // namespace tw

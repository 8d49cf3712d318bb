#pragma once
// A problem in a level's configured data (an index outside a list, an empty
// list, arrays shorter than they must be, a count range upside down). The
// scene loader refuses a scene file with one (FieldProblem.h); a behaviour
// built in code logs them when it is created.
#include <vector>

#include "platform/fields/FieldProblem.h"
#include "platform/object/Behaviour.h"

namespace tw {

struct LevelDataError {
    // Logs each error as "SCENE: object 'O': behaviour 'B': field 'F': message".
    static void report(const Behaviour& where, const std::vector<FieldProblem>& errors);
};

}  // namespace tw

#pragma once
// The real file system, counting the files created (written) per path and
// failing creates on request: the next creates of a path, or every create of
// a save file while `failSaves` is set.

#include "platform/system/ForwardingFileSystem.h"

#include <map>
#include <string>

namespace tw {

class FaultyFiles : public ForwardingFileSystem {
public:
    std::map<std::string, int> writes;
    std::map<std::string, int> failNext;
    bool failSaves = false;
    int saveWrites = 0;  // save files created (or attempted)

    FileResult create(const std::string& path, Handle& handle) override;
};

}  // namespace tw

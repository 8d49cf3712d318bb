#pragma once
// Wipes the preferences store (the save marker among its keys) on its first
// frame. The save files themselves are left alone.

#include "platform/object/Behaviour.h"

namespace tw {

class resetAll : public Behaviour {
public:
    void Start();
};

}  // namespace tw

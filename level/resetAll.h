#pragma once
// Wipes the preferences store (the save marker among its keys) on its first
// frame. The save files themselves are left alone.

#include "platform/Behaviour.h"

class resetAll : public tw::Behaviour {
public:
    void Start();
};
